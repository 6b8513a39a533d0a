/*
 * Lists the easing curves, gives them the names used in content, and declares the function that
 * evaluates them.
 */
#pragma once

#include "engine/base/Parse.h"

namespace bellhop {

// After the first two, each curve comes as in, out and in-out.
enum class Ease {
    Linear,
    Step,
    // Eased finds a curve's form by its distance from here, so a new curve must add all three
    // forms in this order.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

// The position in the list is the enum's value, so both must change together: kNames[5], "inQuad",
// belongs to InQuad.
constexpr auto EnumNames(Ease) {
    constexpr std::string_view kNames[] = {
        "linear",    "step",      "inSine",     "outSine",      "inOutSine", "inQuad",    "outQuad",    "inOutQuad",
        "inCubic",   "outCubic",  "inOutCubic", "inCirc",       "outCirc",   "inOutCirc", "inBack",     "outBack",
        "inOutBack", "inElastic", "outElastic", "inOutElastic", "inBounce",  "outBounce", "inOutBounce"};
    std::array<EnumName<Ease>, std::size(kNames)> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = {static_cast<Ease>(i), kNames[i]};
    return names;
}

// Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace bellhop
