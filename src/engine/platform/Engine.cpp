/*
 * Runs the stages of a frame in a fixed order, tells the scene about focus and pause, and winds
 * the engine down at the end. Posted actions and owed fixed time carry over from one frame to the
 * next. The state has no locks, so the calls belong to one thread.
 */
#include "engine/platform/Engine.h"

#include <utility>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Pointer.h"

namespace bellhop::Engine {
namespace {

float fixedTimeOwed = 0;
bool hasFocus = true;
bool isPaused = false;
bool quitting = false;

std::vector<Action>& Posted() {
    static Immortal<std::vector<Action>> posted;
    return *posted;
}

}  // namespace

void RunFrame(float delta) {
    Time::BeginFrame(delta);
    Input::BeginFrame();
    // Taken first, so that what the start hooks ask for waits for the next frame.
    const std::vector<Action> completions = std::exchange(Posted(), {});
    Scene::RunStarts();

    // An action may post again: that goes into the emptied list and runs next frame.
    for (const Action& action : completions) action();
    Http::Pump();

    fixedTimeOwed += Time::Delta();
    // A frame of 0.05 s runs two steps and leaves about 0.01 s for later.
    while (fixedTimeOwed >= Time::kFixedDelta) {
        Scene::RunFixedUpdates();
        fixedTimeOwed -= Time::kFixedDelta;
    }

    Pointer::RunFrame();
    Scene::RunUpdates();
    Tween::RunFrame();
    Scene::RunLateUpdates();

    Scene::FreeDestroyed();
    Prefs::Commit();
}

void Post(Action action) {
    Posted().push_back(std::move(action));
}

void SetFocused(bool focused) {
    // Repeated reports stop here, such as a loss of focus followed by minimising.
    if (std::exchange(hasFocus, focused) == focused) return;
    Scene::SendFocus(focused);
    Prefs::Commit();
}

void SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    Scene::SendPause(paused);
    Prefs::Commit();
}

void Quit() {
    quitting = true;
}

bool IsQuitting() {
    return quitting;
}

void Shutdown() {
    // Comes first, since the focus hooks may start requests that the loop below must wait for.
    SetFocused(false);
    while (Http::IsBusy()) {
        Http::Await();
        Http::Pump();
    }
    Prefs::Close();
}

std::string_view Version() {
    return BELLHOP_VERSION;
}

}  // namespace bellhop::Engine
