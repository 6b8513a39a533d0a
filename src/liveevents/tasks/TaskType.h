#pragma once

#include "engine/base/Parse.h"

namespace bellhop {

// The kinds of things that tasks count. Where a comment names the data, a task counts only reports whose data is its
// own `param`.
enum class TaskType {
    None,
    Task1,   // a need was served; data: the need
    Task2,   // a guest checked out and paid
    Task3,   // a like
    Task4,   // an item was spent; data: the item
    Task5,   // a currency was gained; data: its item
    Task6,   // a main level was lost
    Task7,   // a rewarded ad was watched
    Task8,   // a main level was won
    Task9,   // gold was paid for an upgrade; data: the hotel
    Task10,  // any item was spent
    Task11,  // a smile
    Task12,  // the first start of a day
    Task13,  // a guest got the very room they asked for
    Task14,  // gold was earned in levels; data: the hotel
    Task15,  // gold was spent
    Task16,  // a main level was won; data: the hotel
    Task17   // real money was paid
};

constexpr auto EnumNames(TaskType) {
    using enum TaskType;
    return std::to_array<EnumName<TaskType>>({{Task1, "Task1"},
                                              {Task2, "Task2"},
                                              {Task3, "Task3"},
                                              {Task4, "Task4"},
                                              {Task5, "Task5"},
                                              {Task6, "Task6"},
                                              {Task7, "Task7"},
                                              {Task8, "Task8"},
                                              {Task9, "Task9"},
                                              {Task10, "Task10"},
                                              {Task11, "Task11"},
                                              {Task12, "Task12"},
                                              {Task13, "Task13"},
                                              {Task14, "Task14"},
                                              {Task15, "Task15"},
                                              {Task16, "Task16"},
                                              {Task17, "Task17"}});
}

}  // namespace bellhop
