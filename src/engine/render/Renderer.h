#pragma once

#include <string>

#include "engine/base/Bitmap.h"

// Draws the scene into the current graphics context: the world through the main camera, then the canvases.
namespace bellhop::Renderer {

void DrawFrame();
int DrawCalls();  // of the last frame

// Waits until the frame is really drawn.
void Finish();
// The whole window as it was drawn last.
Bitmap ReadPicture();
// The same as a PNG file. Throws std::runtime_error.
void SavePicture(const std::string& path);

}  // namespace bellhop::Renderer
