#pragma once

#include "core/tables/TableManager.h"
#include "liveevents/tasks/TaskType.h"

namespace bellhop {

// An achievement, with a target and a reward for each of its three stages, or a daily task, with one target and any
// number of rewards. A row whose lists are too short for that is reported and belongs to neither kind.
struct TaskConf {
    static constexpr int kMain = 1;
    static constexpr int kDaily = 2;
    static constexpr int kStages = 3;

    void SetProperty(Cells& cells);

    int id = 0;
    std::string name;
    int des = 0;  // a string that takes the target
    int type = 0;
    TaskType mathtype = TaskType::None;
    std::vector<int> param;
    std::vector<int> num;
    std::vector<int> reward;
    std::vector<int> rewardnum;
    int unlockmission = 0;
    std::string icon;
    int weight = 0;
};

class TaskConfMgr final : public TableManager<TaskConf, TaskConfMgr> {
public:
    TaskConfMgr() : TableManager("task") {}

    std::vector<const TaskConf*> MainConfs() { return OfType(TaskConf::kMain); }
    std::vector<const TaskConf*> DailyConfs() { return OfType(TaskConf::kDaily); }

private:
    std::vector<const TaskConf*> OfType(int type);
};

}  // namespace bellhop
