#pragma once

#include <string>

// Draws the scene into the current graphics context: the world through the main camera, then the canvases.
namespace bellhop::Renderer {

void DrawFrame();
int DrawCalls();  // of the last frame

// Waits until the frame is really drawn.
void Finish();
// What was drawn last, as a PNG file. Throws std::runtime_error.
void SavePicture(const std::string& path);

}  // namespace bellhop::Renderer
