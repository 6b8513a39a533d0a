/*
 * Gathers input events as they arrive and turns them into a view that changes once a frame. Touch
 * events wait in one queue, and typing waits in a row of slots, one for each coming frame.
 * BeginFrame takes the front slot, ages the current touches and then feeds queued events to Apply
 * until one must wait. The getters read the result.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <deque>
#include <utility>

#include <SDL.h>

#include "engine/base/Immortal.h"
#include "engine/platform/Screen.h"

namespace bellhop::Input {
namespace {

struct Typing {
    float wheel = 0;
    std::string text;
    std::vector<Key> keys;
};

struct InputState {
    std::vector<Touch> touches;
    std::vector<Touch> queued;
    Typing now;
    std::deque<Typing> coming = std::deque<Typing>(1);  // one for each frame, and never empty
    std::string composition;
    Vec2 pointer;
};

InputState& State() {
    static Immortal<InputState> state;
    return *state;
}

// False when the event has to wait for another frame, because this one already shows its touch beginning or ending.
bool Apply(const Touch& event) {
    std::vector<Touch>& touches = State().touches;
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    // Press, move and release in one frame come out as Began in the first frame and as Ended in
    // the second, with the move included in its delta. A move without a touch, as from a hovering
    // mouse, only updates the pointer.
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back(event);
    } else if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
        return false;
    } else if (event.phase == TouchPhase::Ended || event.position != touch->position) {
        touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        // Several moves in one frame add up: from x 0 to 3 and then to 5 gives a delta of 5.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }
    State().pointer = event.position;
    return true;
}

}  // namespace

const std::vector<Touch>& Touches() {
    return State().touches;
}

Vec2 PointerPosition() {
    return State().pointer;
}

float Wheel() {
    return State().now.wheel;
}

const std::string& TypedText() {
    return State().now.text;
}

const std::vector<Key>& KeysPressed() {
    return State().now.keys;
}

const std::string& Composition() {
    return State().composition;
}

void BeginTextInput(const Rect& screenRect) {
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    if (!window) return;
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    const float pointsPerPixel = static_cast<float>(width) / Screen::WindowSize().x;
    const Vec2 inWindow = Screen::Viewport().min + Vec2{screenRect.min.x, screenRect.max.y};
    // SDL measures from the top left in window points, hence the rectangle's upper edge and the
    // flip. With a window of 1600 by 1200 pixels and 800 points wide, an upper left corner at
    // (200, 460) becomes (200, 740) and then (100, 370).
    const Vec2 corner = Vec2{inWindow.x, Screen::WindowSize().y - inWindow.y} * pointsPerPixel;
    const Vec2 size = screenRect.Size() * pointsPerPixel;
    const SDL_Rect place{int(corner.x), int(corner.y), int(size.x), int(size.y)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void EndTextInput() {
    State().composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void Press(int id, Vec2 position) {
    State().queued.push_back({id, TouchPhase::Began, position});
}

void Move(int id, Vec2 position) {
    State().queued.push_back({id, TouchPhase::Moved, position});
}

void Release(int id, Vec2 position) {
    State().queued.push_back({id, TouchPhase::Ended, position});
}

void Scroll(float notches) {
    // Scrolling goes to the very next frame, even when typing is spread over several slots.
    State().coming.front().wheel += notches;
}

void Type(std::string_view text) {
    // A frame's text is applied before its keys, so text that follows a key has to wait for the next.
    if (!State().coming.back().keys.empty()) State().coming.emplace_back();
    State().coming.back().text += text;
    State().composition.clear();
}

void Compose(std::string_view text) {
    State().composition = text;
}

void PressKey(Key key) {
    // A key joins the last slot and so follows its text. Typing "a", Backspace, "b" gives one
    // frame with "a" and Backspace, then one with "b".
    State().coming.back().keys.push_back(key);
}

void BeginFrame() {
    InputState& state = State();
    // The exchange leaves an empty slot behind. If it is the only one it stays, so that front()
    // and back() remain valid.
    state.now = std::exchange(state.coming.front(), {});
    if (state.coming.size() > 1) state.coming.pop_front();
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    // Apply runs in order up to the first event it refuses, and only those before it are erased.
    // Later events wait too, even for other touches, which keeps their order.
    state.queued.erase(state.queued.begin(), std::ranges::find_if_not(state.queued, Apply));
}

}  // namespace bellhop::Input
