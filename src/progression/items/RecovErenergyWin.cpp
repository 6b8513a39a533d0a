/*
 * Lets a player refill energy one unit at a time, paid with diamonds or with a rewarded ad. Both
 * buttons do nothing while the energy is full. A purchase is settled within the click, while the
 * ad's energy is granted later in OnAdBack. The price is read once, when the components are
 * cached, and serves both the label and the charge.
 */
#include "progression/items/RecovErenergyWin.h"

#include "core/events/EvtName.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "host/ads/AdMgr.h"
#include "host/analytics/DataCollectMgr.h"
#include "progression/items/ItemComponent.h"
#include "progression/player/GlobCompontents.h"
#include "ui/UIExp.h"

namespace bellhop {
namespace {

constexpr int kTitleText = 10609;
constexpr int kFreeText = 10610;
constexpr int kShopText = 10611;
constexpr int kDescriptionText = 10612;

}  // namespace

void RecovErenergyWin::CacheComponent() {
    WindowBase::CacheComponent();
    HookClose("btnClose");
    OnClick("btnShop", {this, &RecovErenergyWin::OnClickShop});
    OnClick("btnFree", {this, &RecovErenergyWin::OnClickFree});
    UIExp::setText(Require<Text>("txtTitle"), Localized(kTitleText));
    UIExp::setText(Require<Text>("btnFree/txtFree"), Localized(kFreeText));
    UIExp::setText(Require<Text>("btnShop/txtShop"), Localized(kShopText));
    UIExp::setText(Require<Text>("txtDes"), Localized(kDescriptionText));
    // A diamond for every minute that the player need not wait.
    price = GlobalConfMgr::Instance().GetEnergy()[1];
    UIExp::setText(Require<Text>("btnShop/txtCost"), price);
}

void RecovErenergyWin::AddListener() {
    // OnClickShop and OnAdBack do not redraw the bar themselves; it follows this event.
    AddListen(EvtName::OnCurrencyUpdate, {this, &RecovErenergyWin::ShowEnergy});
}

void RecovErenergyWin::OnShow() {
    WindowBase::OnShow();
    ShowEnergy();
    DataCollectMgr::Instance().CollectWin(DataCollectKey::TotalOpen, Name());
}

void RecovErenergyWin::ShowEnergy() {
    const ItemComponent& items = ItemComponent::Instance();
    // The fill is a share of the maximum: 3 of 5 gives 0.6.
    Require<Image>("imgEnergy")->SetFill(static_cast<float>(items.Energy) / static_cast<float>(items.maxEnergy));
}

void RecovErenergyWin::OnClickShop() {
    ItemComponent& items = ItemComponent::Instance();
    // Checked before the price, so a click at full energy neither charges the player nor leads to
    // the store.
    if (items.IsMaxEnergy()) return;
    if (items.GotEnoug(price)) {
        items.AddItemNum(ItemId::Energy, 1);
        items.SubItem(ItemId::Diamond, price);
        DataCollectMgr::Instance().CollectGotUes("体力兑换");
        // While there is still room the window stays open, so the player can buy again.
        if (items.IsMaxEnergy()) Hide();
        return;
    }
    // In review mode no store takes this window's place.
    if (!GameStartConfigs::Instance().IsShenHe()) Hide();
    GlobCompontents::Instance().OpenStoreWin(StorePath::DiamondsShort, Name());
}

void RecovErenergyWin::OnClickFree() {
    if (ItemComponent::Instance().IsMaxEnergy()) return;
    AdMgr::Instance().ShowRewardAd({this, &RecovErenergyWin::OnAdBack}, "获取体力");
}

void RecovErenergyWin::OnAdBack(bool rewarded) {
    // An ad that earned no reward changes nothing, and the window stays as it was.
    if (!rewarded) return;
    ItemComponent::Instance().AddItemNum(ItemId::Energy, 1);
    // The window may have been closed by the time the ad reports back. The energy is granted
    // either way, and a window that is no longer shown is not closed again.
    if (IsShow() && ItemComponent::Instance().IsMaxEnergy()) OnClickClose();
}

}  // namespace bellhop
