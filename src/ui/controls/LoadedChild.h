#pragma once

#include "core/assets/ResMgr.h"

namespace bellhop {

// At most one instance of a template, loaded while it is wanted. An arrival that is no longer wanted is released.
class LoadedChild final : public Tracked {
public:
    // Does nothing while an instance is held or on its way.
    void Load(std::string_view address, Object* parent, Callback<Object*> arrived = nullptr, Action failed = nullptr) {
        if (std::exchange(wanted, true)) return;
        const auto onLoaded = [this, arrived, failed, asked = ++request](Object* object) {
            if (asked != request) return ResMgr::Instance().UnLoadInstance(object);
            instance = object;
            wanted = object != nullptr;
            object ? arrived(object) : failed();
        };
        ResMgr::Instance().InstantiateAsync(address, {this, onLoaded}, parent);
    }

    void Release() {
        ++request;
        wanted = false;
        ResMgr::Instance().UnLoadInstance(std::exchange(instance, nullptr));
    }
    // The same, but the instance is parked in the pool for the next Load.
    void Recycle() {
        ++request;
        wanted = false;
        ResMgr::Instance().RecycleObj(std::exchange(instance, nullptr));
    }

    Object* Get() const { return instance; }

private:
    Ref<Object> instance;
    int request = 0;
    bool wanted = false;
};

}  // namespace bellhop
