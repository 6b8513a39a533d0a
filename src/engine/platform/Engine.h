#pragma once

#include <string_view>

#include "engine/base/Callback.h"

// One frame of the whole engine, and the life of the application. The window's loop and the play driver both run the
// game through these few calls.
namespace bellhop::Engine {

// Everything but drawing: completions, input, fixed steps, updates, animation, late updates, freeing, saving.
void RunFrame(float delta);

// Runs `action` at the start of the next frame, before any update, in the order of posting.
void Post(Action action);

// These reach the components' hooks when the state changes.
void SetFocused(bool focused);
void SetPaused(bool paused);

// Asks the loop to end.
void Quit();
bool IsQuitting();
// The end of a run: loses focus, lets the requests under way finish or time out, and closes the saved keys.
void Shutdown();

std::string_view Version();

}  // namespace bellhop::Engine
