/*
 * Opens an SDL window with an OpenGL ES 3 context, feeds its events to the input and the engine,
 * and paces the frames. Run handles the waiting events, then runs one engine frame, draws, swaps
 * and sleeps until the next is due; while minimised it only polls requests and waits for events.
 * Pointer positions depend on the measured drawable size, which the constructor sets before the
 * first event and each size change renews.
 */
#include "engine/platform/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <malloc.h>

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace bellhop {
namespace {

constexpr int kMouse = 0;
constexpr int kSuspendedWaitMilliseconds = 50;

// A backdrop is unpacked in the frame that first draws it, and fresh pages from the system cost ten times the
// unpacking. So the heap is grown once, and keeps what is freed.
void ReserveRoomForBackdrops() {
    constexpr size_t kRoom = 24 << 20;
    constexpr size_t kPage = 4096;
    // Just above the room's size, so that the request is met from the heap and not by a mapping of
    // its own, which would go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, kRoom + kPage);
    mallopt(M_TRIM_THRESHOLD, 3 * kRoom);
    const auto room = std::make_unique_for_overwrite<char[]>(kRoom);
    // The system supplies a page only when it is first written; volatile keeps the compiler from
    // dropping the writes.
    for (size_t at = 0; at < kRoom; at += kPage) static_cast<volatile char*>(room.get())[at] = 0;
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        // Without Ctrl a V is plain text, which arrives as SDL_TEXTINPUT.
        case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

GameWindow::GameWindow(const std::string& title, Vec2 size, Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise one tap would arrive twice, as a finger and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(Format("no display: {}", SDL_GetError()));
    // SDL can fall back on the offscreen driver, which would leave the player with no window. A
    // driver named in the environment is accepted as it is.
    if (kind == Kind::Visible && !SDL_getenv("SDL_VIDEODRIVER") &&
        SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
        throw std::runtime_error("there is no display to open the game's window on");
    }

    // These must be set before the window is created, as its pixel format is picked by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw std::runtime_error(Format("no OpenGL ES 3 window: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(kind == Kind::Visible);
    SDL_StopTextInput();
    MeasureDrawable();
    ReserveRoomForBackdrops();
}

GameWindow::~GameWindow() {
    // The context goes before the window it was made for, and both before SDL's video.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::Run(void (*draw)()) {
    using Steady = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / Time::kFrameRate);
    // Gives the first frame a length of about 1/60 s instead of zero.
    auto last = Steady::now() - kFrame;
    auto due = Steady::now();
    while (!Engine::IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (minimised) {
            // No frames run, but the upload that losing focus began must still go out.
            Http::Poll();
            // With no event to fill in, SDL leaves what arrives in the queue for the next round.
            SDL_WaitEventTimeout(nullptr, kSuspendedWaitMilliseconds);
            continue;
        }
        const auto now = Steady::now();
        Engine::RunFrame(std::chrono::duration<float>(now - last).count());
        last = now;
        draw();
        SDL_GL_SwapWindow(window);
        // At a steady pace due moves by exactly one frame, so small sleeping errors do not add up.
        // After a stall it starts again from now, and missed frames are not made up in a rush.
        due = std::max(due + kFrame, now);
        std::this_thread::sleep_until(due);
    }
    // Hidden first, because Shutdown may wait for requests.
    SDL_HideWindow(window);
    Engine::Shutdown();
}

void GameWindow::Handle(const SDL_Event& event) {
    // Counts from 1, so that no finger shares 0 with the mouse; 24 bits keep the sum within an
    // int.
    const auto finger = [&event] { return 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF); };
    const auto fingerAt = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_QUIT: return Engine::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return (event.button.state ? Input::Press : Input::Release)(kMouse,
                                                                        MouseToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return Input::Move(kMouse, MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::Scroll(event.wheel.preciseY);
        case SDL_FINGERDOWN: return Input::Press(finger(), fingerAt());
        case SDL_FINGERMOTION: return Input::Move(finger(), fingerAt());
        case SDL_FINGERUP: return Input::Release(finger(), fingerAt());
        case SDL_TEXTINPUT: return Input::Type(event.text.text);
        case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key.keysym)) Input::PressKey(*key);
            return;
        default: return;
    }
}

void GameWindow::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureDrawable();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Engine::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            // Focus may already be lost; the engine ignores the second report.
            Engine::SetFocused(false);
            return Engine::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; return Engine::SetPaused(false);
        default: return;
    }
}

void GameWindow::MeasureDrawable() const {
    int width = 0;
    int height = 0;
    // In pixels, which can outnumber the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetWindowSize({static_cast<float>(width), static_cast<float>(height)});
}

Vec2 GameWindow::ToScreen(Vec2 fractionOfWindow) const {
    // SDL counts down from the top, the screen up from the viewport's corner. In a window of 1000
    // by 800 with that corner at (100, 0), the fraction (0.5, 0.25) gives (500, 600) and then
    // (400, 600).
    return Vec2{fractionOfWindow.x, 1 - fractionOfWindow.y} * Screen::WindowSize() - Screen::Viewport().min;
}

Vec2 GameWindow::MouseToScreen(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // The mouse reports window units, so the window's size divides here and not the drawable's.
    // The half aims at the middle of a unit.
    return ToScreen({(static_cast<float>(x) + 0.5f) / width, (static_cast<float>(y) + 0.5f) / height});
}

}  // namespace bellhop
