#pragma once

#include <optional>
#include <string_view>

#include "progression/features/FunctionOpenCompontents.h"
#include "progression/features/RedPointCompontents.h"

namespace bellhop {

class FunctionOpenCheck;

// What sets one kind of feature button apart. Whatever a kind leaves out, its button does not do.
struct FeatureButton {
    // Null for a kind that has no button.
    static const FeatureButton* Of(FunctionOpenType kind);

    FunctionOpenType kind;
    std::optional<RedPointEvt> badge;
    bool closesMain = false;  // the feature takes the whole screen
    std::string_view window;  // opened by a click
    std::string_view animatedIcon;

    // Those that take an int are given the button's `param`.
    bool (*isOpen)(int) = nullptr;     // in place of the unlock test
    float (*overTime)(int) = nullptr;  // the seconds that it counts down
    bool (*isTimed)(int) = nullptr;    // false: this button has no countdown after all
    void (*click)(int) = nullptr;
    void (*refresh)(FunctionOpenCheck&) = nullptr;     // whenever the button has been shown
    void (*afterLevel)(FunctionOpenCheck&) = nullptr;  // when the automatic windows have ended
};

}  // namespace bellhop
