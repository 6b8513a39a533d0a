/*
 * Drives one bar of currencies. Clicks are bound once at creation, while event subscriptions last
 * from enable to disable. The amounts are reread from ItemComponent on each currency event, the
 * countdown text follows its energyTime, and the unlimited energy event switches the icon and
 * hides the number. An enabled bar also registers itself with ItemComponent, which advances energy
 * only while at least one is registered.
 */
#include "progression/items/CurrencyMenuScript.h"

#include "core/events/EvtManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progression/items/ItemComponent.h"
#include "progression/items/ItemConf.h"
#include "progression/player/GlobCompontents.h"
#include "ui/UIExp.h"
#include "ui/UIUtils.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {
constexpr int kEnergyIsFullText = 10658;
}

void CurrencyMenuScript::OnCreate() {
    Require<VButton>("diamond/btnAdd")->AddListener([] { GlobCompontents::Instance().OpenStoreWin(StorePath::Asked); });
    Require<VButton>("btnEnergy")->AddListener({this, &CurrencyMenuScript::OnClickEnergy});
}

void CurrencyMenuScript::OnEnable() {
    EvtManager::Instance().AddListener(EvtName::OnCurrencyUpdate, {this, &CurrencyMenuScript::ShowNumbers});
    EvtManager::Instance().AddListener(EvtName::OnUnlimitedEnergyMode,
                                       {this, &CurrencyMenuScript::OnUnlimitedEnergyMode});
    ShowNumbers();
    ItemComponent& items = ItemComponent::Instance();
    // Counts this bar and reloads the saved refill time. OnDisable must undo it exactly once.
    items.OnActiveCurrencyMenu(true);
    // If an end is saved, this announces the mode, so it has to follow the subscription above;
    // otherwise a bar opened during unlimited energy would miss it.
    items.CheckIsUnlimitedEnergyMode();
    items.energyTime.AddChange({this, &CurrencyMenuScript::ShowCountdown}, true);
    UIExp::setSprite(Require<Image>("gold/imgGold"), items.GoldIcon());
}

void CurrencyMenuScript::OnDisable() {
    EvtManager::Instance().RemoveListener(EvtName::OnCurrencyUpdate, {this, &CurrencyMenuScript::ShowNumbers});
    EvtManager::Instance().RemoveListener(EvtName::OnUnlimitedEnergyMode,
                                          {this, &CurrencyMenuScript::OnUnlimitedEnergyMode});
    // Without this the count would stay above zero and energy would go on refilling with no bar
    // enabled.
    ItemComponent::Instance().OnActiveCurrencyMenu(false);
    ItemComponent::Instance().energyTime.RemoveChange({this, &CurrencyMenuScript::ShowCountdown});
}

void CurrencyMenuScript::ShowNumbers() {
    const ItemComponent& items = ItemComponent::Instance();
    UIExp::setText(Require<Text>("energy/energyNum"), items.Energy);
    UIExp::setText(Require<Text>("gold/goldCoinsNum"), items.Gold());
    UIExp::setText(Require<Text>("diamond/diamondNum"), items.Got);
}

void CurrencyMenuScript::ShowCountdown() {
    UIExp::setText(Require<Text>("energy/countDown"), ItemComponent::Instance().energyTime.Value());
}

void CurrencyMenuScript::OnUnlimitedEnergyMode(const EventArgs& values) {
    // ItemComponent sends the mode as the only value of the event.
    const bool unlimited = values.Get<bool>(0);
    UIExp::setSprite(Require<Image>("energy/imgEnergy"),
                     ItemConfMgr::Instance().IconOf(unlimited ? ItemId::UnlimitedEnergy : ItemId::Energy), true);
    Require("energy/energyNum")->SetActive(!unlimited);
}

void CurrencyMenuScript::OnClickEnergy() {
    // A full bar gets a message, since there would be nothing to recover.
    if (ItemComponent::Instance().IsMaxEnergy()) return UIUtils::ShowPopAlert(kEnergyIsFullText);
    WindowMgr::Instance().OpenWin(WinName::RecovErenergy);
}

}  // namespace bellhop
