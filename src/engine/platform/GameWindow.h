#pragma once

#include <string>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace bellhop {

// The desktop window with its OpenGL ES 3 context, and the loop that runs the game in it.
class GameWindow {
public:
    enum class Kind { Visible, Offscreen };

    // An offscreen window needs no display and only lends its context for drawing. Throws std::runtime_error.
    GameWindow(const std::string& title, Vec2 size, Kind kind);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Runs 60 frames a second until the game quits or the window is closed, which counts as losing focus. While the
    // window is minimised the game is suspended. `draw` paints a frame.
    void Run(void (*draw)());

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void MeasureDrawable() const;
    Vec2 ToScreen(Vec2 fractionOfWindow) const;
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool minimised = false;
};

}  // namespace bellhop
