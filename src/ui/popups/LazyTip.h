#pragma once

#include "core/assets/ResMgr.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

// The one instance of a tip, loaded into the tip panel when it is first wanted. However many requests come while it
// loads, only the latest counts.
template <class Tip>
class LazyTip final : public Tracked {
public:
    explicit LazyTip(std::string_view templateAddress) : address(templateAddress) {}

    void Show(Callback<Tip&> fill) {
        if (tip) return fill(*tip);
        wanted = std::move(fill);
        if (std::exchange(loading, true)) return;
        ResMgr::Instance().InstantiateAsync(address, {this, &LazyTip::OnLoaded}, WindowMgr::Instance().TipPanel());
    }

    void Hide() {
        wanted = nullptr;
        if (tip) tip->Hide();
    }

private:
    void OnLoaded(Object* object) {
        loading = false;
        tip = object ? object->GetComponent<Tip>() : nullptr;
        if (tip) wanted ? wanted(*tip) : tip->Hide();
    }

    std::string_view address;
    Ref<Tip> tip;
    Callback<Tip&> wanted;
    bool loading = false;
};

}  // namespace bellhop
