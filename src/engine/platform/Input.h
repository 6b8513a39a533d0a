#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace bellhop {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger, or the mouse while its button is held. Positions are pixels of the picture, from its bottom left.
struct Touch {
    int id = 0;  // the mouse is 0
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Paste };

// What the player does, as one unchanging view for each frame.
namespace Input {

// Every touch shows Began for one frame and Ended for a later one, however short it was.
const std::vector<Touch>& Touches();
Vec2 PointerPosition();  // of the last touch or mouse move
float Wheel();           // notches in this frame, positive away from the player
const std::string& TypedText();
const std::vector<Key>& KeysPressed();
const std::string& Composition();  // what an input method has not yet committed

// While a field takes text: turns the input method on and places its list beside `screenRect`.
void BeginTextInput(const Rect& screenRect);
void EndTextInput();

// Fed by the window or the play driver, and seen from the next frame on.
void Press(int id, Vec2 position);
void Move(int id, Vec2 position);
void Release(int id, Vec2 position);
void Scroll(float notches);
void Type(std::string_view text);
void Compose(std::string_view text);
void PressKey(Key key);

// For the loop.
void BeginFrame();

}  // namespace Input
}  // namespace bellhop
