/*
 * Turns a component's flags and its object's activity into hook calls, with creation at most once
 * and before enabling.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

namespace bellhop {

void Component::SetEnabled(bool on) {
    enabled = on;
    Reconcile();
}

Routine Component::StartRoutine(Routine routine) {
    RoutineRunner::Start(routine, *object);
    return routine;
}

void Component::Reconcile() {
    if (!created && object->activeInTree) {
        created = true;
        OnCreate();
    }
    const bool wanted = enabled && object->activeInTree;
    if (wanted == live) return;
    // Set before the hooks run, so that a hook that calls SetEnabled is compared with the new
    // state.
    live = wanted;
    if (live) {
        Scene::OnLive(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace bellhop
