#include "progression/rewards/Rewards.h"

#include "engine/base/Log.h"
#include "progression/items/ItemComponent.h"
#include "progression/rewards/DisplayItemWin.h"
#include "progression/rewards/GiftPackConf.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop::Rewards {

void Grant(const std::vector<int>& ids, const std::vector<int>& counts) {
    if (ids.size() != counts.size())
        return Log::Error("a reward has {} items and {} counts", ids.size(), counts.size());
    for (size_t i = 0; i < ids.size(); ++i) ItemComponent::Instance().AddItemNum(ids[i], counts[i]);
}

void Show(const std::vector<int>& ids, const std::vector<int>& counts, Action closed, std::string_view parentWin) {
    WindowMgr& windows = WindowMgr::Instance();
    windows.OpenWin(WinName::DisplayItem, {ids, counts, parentWin});
    if (auto* popup = windows.GetWindow<DisplayItemWin>(WinName::DisplayItem)) popup->SetBackAction(std::move(closed));
}

bool Pay(const GiftPackConf* bundle, Action closed) {
    if (!bundle) return false;
    Grant(bundle->itemid, bundle->num);
    Show(bundle->itemid, bundle->num, std::move(closed));
    return true;
}

}  // namespace bellhop::Rewards
