/*
 * Works out the picture's size and place from one stored window size on each call, so
 * SetWindowSize has nothing else to update.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace bellhop::Screen {
namespace {

constexpr float kAspect = 16.0f / 9;

Vec2 windowSize{1280, 720};

}  // namespace

Vec2 Size() {
    return {std::min(windowSize.x, std::round(windowSize.y * kAspect)),
            std::min(windowSize.y, std::round(windowSize.x / kAspect))};
}

Vec2 WindowSize() {
    return windowSize;
}

Rect Viewport() {
    const Vec2 spare = windowSize - Size();
    // Rounded down to whole pixels: a spare 5 starts at 2.
    const Vec2 corner{std::floor(spare.x / 2), std::floor(spare.y / 2)};
    return {corner, corner + Size()};
}

void SetWindowSize(Vec2 pixels) {
    windowSize = {std::max(pixels.x, 16.0f), std::max(pixels.y, 9.0f)};
}

}  // namespace bellhop::Screen
