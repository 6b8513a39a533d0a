#pragma once

#include <string_view>
#include <utility>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace bellhop {

class Fields;

// One behaviour or look of an Object, which owns it. A component is live while it is enabled and its object is active
// in the tree. The hooks run in this order:
//
//   OnCreate    once, inside the call that first makes its object active (even when the component is disabled)
//   OnEnable    inside every call that makes it live
//   OnStart     once, before its first Update
//   Update, LateUpdate, FixedUpdate    while it is live; an override does not call Component's own
//   OnDisable   inside every call that ends that: deactivation of any ancestor, and Destroy
//   OnDestroy   at the end of the frame in which its object was destroyed, if it was ever created
//
// All objects of a template exist, with their fields set, before any of their hooks runs.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object* GetObject() const { return object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsLive() const { return live; }

    // Short forms of the object's own.
    void SetActive(bool active) { object->SetActive(active); }
    template <class T = Object>
    T* Find(std::string_view path) const {
        return object->Find<T>(path);
    }
    template <class T = Object>
    T* Require(std::string_view path) const {
        return object->Require<T>(path);
    }
    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    // Deactivating the object stops its routines for good; on an inactive object nothing starts.
    Routine StartRoutine(Routine routine);

    // Names the fields that a template sets and that a clone takes over: `fields("speed", speed);`
    virtual void Describe(Fields&) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() { idle |= kNoUpdate; }
    virtual void LateUpdate() { idle |= kNoLateUpdate; }
    virtual void FixedUpdate() { idle |= kNoFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class Scene;
    friend class Template;

    // Most components override no per-frame hook. The base hooks note that, and the scene stops calling them.
    enum : uint8_t { kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4 };

    // Runs the hooks that the present flags call for. Hooks may change the flags again.
    void Reconcile();

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    uint8_t idle = 0;
    uint8_t listed = 0;
};

}  // namespace bellhop
