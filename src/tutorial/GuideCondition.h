#pragma once

#include <string>

#include "engine/base/NamedInOrder.h"

namespace bellhop {

// What the game reports to the tutorial, and the parameter that goes with it.
enum class GuideCondition {
    None,
    OnLastHide,
    OnClickScreen,
    OnGuestArrived,         // the name of an OrderType
    OnClickAttach,          // likewise
    OnWinShow,              // a window's name
    OnWinHide,              // likewise
    OnFightStart,           // the level
    OnEnterLevel,           // likewise
    OnEnterMain,            // likewise
    OnWaiterArrived,        // the name of an OrderType
    OnReceptionistArrived,  // likewise
    OnShowedTime,           // never reported: a step hides after so many seconds
    OnGuestShowNeed,        // the need
    OnFoodMaked,            // the output, or nothing for a cleaned room
    OnGuestLeaveAttach,     // the name of an OrderType
    OnThrow,
    OnGuestLoad,
    OnInstanationUp,  // the installation
    OnWinShowEnd,     // a window's name
    OnAdAccelerateShow,
    TeShuYinDao  // the revive window's name, before its offer
};

constexpr auto EnumNames(GuideCondition) {
    return NamedInOrder<GuideCondition>({"None",
                                         "OnLastHide",
                                         "OnClickScreen",
                                         "OnGuestArrived",
                                         "OnClickAttach",
                                         "OnWinShow",
                                         "OnWinHide",
                                         "OnFightStart",
                                         "OnEnterLevel",
                                         "OnEnterMain",
                                         "OnWaiterArrived",
                                         "OnReceptionistArrived",
                                         "OnShowedTime",
                                         "OnGuestShowNeed",
                                         "OnFoodMaked",
                                         "OnGuestLeaveAttach",
                                         "OnThrow",
                                         "OnGuestLoad",
                                         "OnInstanationUp",
                                         "OnWinShowEnd",
                                         "OnAdAccelerateShow",
                                         "TeShuYinDao"});
}

// A condition that a guide waits for. A window's name may be followed by "," and the level at which it counts.
struct GuideConditionData {
    bool CheckCondition(GuideCondition reported, std::string_view reportedParam) const;
    // A report's parameter in the form of this one: with the current level, if this names one.
    std::string ChangeParam(std::string_view reportedParam) const;

    GuideCondition condition = GuideCondition::None;
    std::string param;
};

// For templates: "OnClickAttach CheckIn".
bool ParseValue(std::string_view text, GuideConditionData& data);

}  // namespace bellhop
