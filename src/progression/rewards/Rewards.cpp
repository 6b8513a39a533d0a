/*
 * Checks, grants and shows rewards. Pay grants first and opens the popup afterwards, so the items
 * do not depend on the popup being closed. Callers with their own timing can use Grant and Show
 * separately.
 */
#include "progression/rewards/Rewards.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/rewards/DisplayItemWin.h"
#include "progression/rewards/GiftPackConf.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop::Rewards {

bool HasAnyItem(const std::vector<int>& ids) {
    // One known item is enough, so a bundle that also lists unknown ids still passes.
    return std::ranges::any_of(ids, [](int id) { return ItemConfMgr::Instance().HasModel(id); });
}

const GiftPackConf* FindPayable(std::string_view bundleId) {
    const GiftPackConf* bundle = GiftPackConfMgr::Instance().GetModel(bundleId);
    if (bundle && HasAnyItem(bundle->itemid)) return bundle;
    Log::Error("table giftpack has no row {} with an item in it", bundleId);
    return nullptr;
}

void Grant(const std::vector<int>& ids, const std::vector<int>& counts) {
    // Checked before the loop, so a faulty pair of lists is refused whole and not granted in part.
    if (ids.size() != counts.size())
        return Log::Error("a reward has {} items and {} counts", ids.size(), counts.size());
    for (size_t i = 0; i < ids.size(); ++i) ItemComponent::Instance().AddItemNum(ids[i], counts[i]);
}

void Show(const std::vector<int>& ids, const std::vector<int>& counts, Action closed, std::string_view parentWin) {
    WindowMgr& windows = WindowMgr::Instance();
    windows.OpenWin(WinName::DisplayItem, {ids, counts, parentWin});
    // The action can be attached only after OpenWin, when there is a window to look up.
    if (auto* popup = windows.GetWindow<DisplayItemWin>(WinName::DisplayItem)) popup->SetBackAction(std::move(closed));
}

bool Pay(const GiftPackConf* bundle, Action closed) {
    // Accepts the null that FindPayable gives, so its result can be passed straight in.
    if (!bundle) return false;
    Grant(bundle->itemid, bundle->num);
    Show(bundle->itemid, bundle->num, std::move(closed));
    return true;
}

}  // namespace bellhop::Rewards
