#pragma once

#include "engine/base/Math.h"

// The picture: the largest 16:9 rectangle in the middle of the window. Screen positions are its pixels, y up.
namespace bellhop::Screen {

Vec2 Size();
// The window's whole drawable area in pixels, and the picture's place in it.
Vec2 WindowSize();
Rect Viewport();

// For the window and the play driver.
void SetWindowSize(Vec2 pixels);

}  // namespace bellhop::Screen
