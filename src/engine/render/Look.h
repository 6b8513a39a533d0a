#pragma once

#include "engine/base/Parse.h"

namespace bellhop {

// How a picture is shaded: as it is, without colour, darkened, as a flat shape in its tint, or with a glowing rim.
enum class Look { None, Gray, Dark, Solid, Outline };

constexpr auto EnumNames(Look) {
    return std::to_array<EnumName<Look>>({{Look::None, "none"},
                                          {Look::Gray, "gray"},
                                          {Look::Dark, "dark"},
                                          {Look::Solid, "solid"},
                                          {Look::Outline, "outline"}});
}

}  // namespace bellhop
