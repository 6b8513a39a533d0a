/*
 * A matcher that accepts a point less than 0.01 away from the expected one.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Math.h"

namespace bellhop {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

}  // namespace bellhop
