#pragma once

#include <string>

#include "engine/base/NamedInOrder.h"

namespace bellhop {

// What a step can do to the game, and the parameter that it takes. "The guest" is the level's first.
enum class GuideEvent {
    None,
    EnterMain,
    EnterLevel,
    PauseFightTime,   // digits: 1 the clock and arrivals, 2 the guests' timers, 3 the facilities', 4 the waiter's
    ResumeFightTime,  // likewise
    PauseGuestMove,
    ResumeGuestMove,
    AddFoodToWaiter,  // item,hands
    MoveGuestToRoom,
    MoveGuestToAttach,    // the name of an OrderType
    ChangeGuestPatience,  // 1 green, 2 yellow, 3 red
    ChangeRoomToClean,
    CloseWin,  // its name
    AddItem,   // item or item,count: once for each player and text
    MoveWaiterToBorn,
    AddGuestSpeed,   // a factor
    AddMachineSpeed  // the name of a facility's object,a factor on its time
};

constexpr auto EnumNames(GuideEvent) {
    return NamedInOrder<GuideEvent>({"None", "EnterMain", "EnterLevel", "PauseFightTime", "ResumeFightTime",
                                     "PauseGuestMove", "ResumeGuestMove", "AddFoodToWaiter", "MoveGuestToRoom",
                                     "MoveGuestToAttach", "ChangeGuestPatience", "ChangeRoomToClean", "CloseWin",
                                     "AddItem", "MoveWaiterToBorn", "AddGuestSpeed", "AddMachineSpeed"});
}

struct GuideEventData {
    GuideEvent evt = GuideEvent::None;
    std::string param;
};

// For templates: "AddItem:3101,2".
bool ParseValue(std::string_view text, GuideEventData& data);

// One whose parameter is wrong, or whose guest or facility is not there, is logged and skipped.
void DoShowOrHideEvt(const GuideEventData& data);

}  // namespace bellhop
