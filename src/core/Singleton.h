#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Component.h"

namespace bellhop {

// Base of every manager, table and feature: one instance, built on first use and never destroyed. `Init` runs right
// after construction and may use other singletons. Only the frame driver calls `Update` and `FixedUpdate`.
template <class T>
class Singleton : public Tracked {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        static Immortal<T> instance;
        static bool initialised = false;
        if (!std::exchange(initialised, true)) static_cast<Singleton&>(*instance).Init();
        return *instance;
    }

    virtual void Update() {}
    virtual void FixedUpdate() {}

protected:
    virtual void Init() {}
};

// Base of a component that the start scene holds once. It is there from its creation on.
template <class T>
class SingletonMono : public Component {
public:
    static bool Exists() { return instance; }
    static T& Instance() { return *instance; }

protected:
    void OnCreate() override { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

}  // namespace bellhop
