/*
 * Holds the one object tree and runs the component hooks over it. A component that goes live waits
 * in unstarted until RunStarts lists it for the steps it is not idle in and calls its OnStart.
 * RunStep first starts the newcomers, then calls its hook on the live components of its list.
 * Destroyed objects wait in a list of their own until FreeDestroyed has run their hooks and frees
 * them.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/scene/RoutineRunner.h"

namespace bellhop {
namespace {

enum Step { kUpdate, kLateUpdate, kFixedUpdate, kStepCount };

struct SceneState {
    std::unique_ptr<Object> root;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> steps[kStepCount];
    std::vector<Ref<Object>> destroyed;
};

SceneState& State() {
    static Immortal<SceneState> state;
    return *state;
}

// Depth first, an object before its children. An inactive child is skipped with its whole subtree,
// and the starting object itself is not tested.
template <class Match>
Object* FindActive(const Object& under, const Match& matches) {
    for (const auto& child : under.Children()) {
        if (!child->IsActiveInTree()) continue;
        if (matches(*child)) return child.get();
        if (Object* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

void SendToLive(void (Component::*hook)(bool), bool value) {
    // Nothing is freed before the end of the frame, so the pointers hold through the walk.
    for (Component* component : Scene::Root().GetComponentsInChildren<Component>()) {
        if (component->IsLive()) (component->*hook)(value);
    }
}

}  // namespace

Object& Scene::Root() {
    std::unique_ptr<Object>& root = State().root;
    if (!root) {
        root = std::make_unique<Object>(Object::Key(), "");
        root->activeInTree = true;
    }
    return *root;
}

Object* Scene::FindWithTag(std::string_view tag) {
    return FindActive(Root(), [tag](const Object& object) { return object.Tag() == tag; });
}

Object* Scene::FindByName(std::string_view name) {
    return FindActive(Root(), [name](const Object& object) { return object.Name() == name; });
}

void Scene::OnLive(Component& component) {
    if (component.started) {
        List(component);
    } else {
        State().unstarted.emplace_back(&component);
    }
}

void Scene::OnDestroyed(Object& object) {
    State().destroyed.emplace_back(&object);
}

void Scene::List(Component& component) {
    for (int step = 0; step < kStepCount; ++step) {
        const int bit = 1 << step;
        // With idle 1 and listed 4, only kLateUpdate, bit 2, gets the component. The listed bit
        // keeps it from standing twice in one list.
        if ((component.idle | component.listed) & bit) continue;
        component.listed |= bit;
        State().steps[step].emplace_back(&component);
    }
}

void Scene::RunStarts() {
    // OnStart may bring more components to life; they land in the emptied list and form the next
    // batch.
    while (!State().unstarted.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(State().unstarted, {});
        // The sort reads through the Refs, so empty ones must go first. Equal start orders keep
        // the order of going live.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& c) { return c->object->startOrder; });
        for (Component* component : batch) {
            if (!component->live || component->started) continue;
            component->started = true;
            List(*component);
            component->OnStart();
        }
    }
}

void Scene::RunStep(int step, void (Component::*hook)()) {
    RunStarts();
    std::vector<Ref<Component>>& list = State().steps[step];
    const int bit = 1 << step;
    // Hooks may append to the list, so it is walked by index; what they append waits for the next
    // run of this step.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]; component && component->live) (component->*hook)();
    }
    std::erase_if(list, [bit](Component* component) {
        if (!component) return true;
        if (component->live && !(component->idle & bit)) return false;
        // With the bit cleared, List can add the component again.
        component->listed &= ~bit;
        return true;
    });
}

void Scene::RunFixedUpdates() {
    RunStep(kFixedUpdate, &Component::FixedUpdate);
}

void Scene::RunUpdates() {
    RunStep(kUpdate, &Component::Update);
    RoutineRunner::RunFrame();
}

void Scene::RunLateUpdates() {
    RunStep(kLateUpdate, &Component::LateUpdate);
}

void Scene::RunDestroyHooks(Object& object) {
    for (Component* component : object.GetComponentsInChildren<Component>(true)) {
        // Cleared before the hook, so OnDestroy runs once even if the component is reached again
        // through another entry.
        if (!std::exchange(component->created, false)) continue;
        component->OnDestroy();
    }
}

void Scene::FreeDestroyed() {
    // Hooks may destroy more, and all of them run while everything is still there.
    std::vector<Ref<Object>>& destroyed = State().destroyed;
    for (size_t i = 0; i < destroyed.size(); ++i) {
        if (Object* object = destroyed[i]) RunDestroyHooks(*object);
    }
    if (destroyed.empty()) return;
    // Dropping what Detach returns frees the whole subtree, so a later Ref into it may have turned
    // false.
    for (const Ref<Object>& object : std::exchange(destroyed, {})) {
        if (object) object->Detach();
    }
}

void Scene::SendFocus(bool focused) {
    SendToLive(&Component::OnApplicationFocus, focused);
}

void Scene::SendPause(bool paused) {
    SendToLive(&Component::OnApplicationPause, paused);
}

}  // namespace bellhop
