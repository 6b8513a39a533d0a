#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace bellhop {

// The one tree of objects, and the steps that the loop runs on it each frame.
class Scene {
public:
    // The nameless object above all others.
    static Object& Root();
    // The first active object with that tag or name, in tree order; null when there is none.
    static Object* FindWithTag(std::string_view tag);
    static Object* FindByName(std::string_view name);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();  // and then the routines
    static void RunLateUpdates();
    static void FreeDestroyed();
    static void SendFocus(bool focused);
    static void SendPause(bool paused);

private:
    friend class Component;
    friend class Object;
    static void OnLive(Component& component);
    static void OnDestroyed(Object& object);
    static void List(Component& component);
    static void RunStep(int step, void (Component::*hook)());
    static void RunDestroyHooks(Object& object);
};

}  // namespace bellhop
