#pragma once

#include "core/assets/ResMgr.h"

namespace bellhop {

// At most one instance of a template, loaded while it is wanted. An arrival that is no longer wanted goes the way of
// the instance before it: released, or parked in the pool after a Recycle.
class LoadedChild final : public Tracked {
public:
    // Does nothing while an instance is held or on its way.
    void Load(std::string_view address, Object* parent, Callback<Object*> arrived = nullptr, Action failed = nullptr) {
        if (std::exchange(wanted, true)) return;
        const auto onLoaded = [this, arrived, failed, asked = ++request](Object* object) {
            if (asked != request) return Drop(object);
            instance = object;
            wanted = object != nullptr;
            object ? arrived(object) : failed();
        };
        ResMgr::Instance().InstantiateAsync(address, {this, onLoaded}, parent);
    }

    void Release() { LetGo(false); }
    // The same, but the instance is parked in the pool for the next Load.
    void Recycle() { LetGo(true); }

    Object* Get() const { return instance; }

private:
    void LetGo(bool toPool) {
        ++request;
        wanted = false;
        pooled = toPool;
        Drop(std::exchange(instance, nullptr));
    }
    void Drop(Object* object) const {
        pooled ? ResMgr::Instance().RecycleObj(object) : ResMgr::Instance().UnLoadInstance(object);
    }

    Ref<Object> instance;
    int request = 0;
    bool wanted = false;
    bool pooled = false;
};

}  // namespace bellhop
