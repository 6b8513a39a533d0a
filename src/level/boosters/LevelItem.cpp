/*
 * Runs the booster slots of a window, from what they show to the use of the booster. A window
 * gathers its slots in LevelItems and has UpdateData set each one up from the player's level, the
 * boosters already recorded and the saved end of a free use. A tap then opens the shop, uses the
 * booster through Take, or flips `selected`; on confirmation AddUesItem takes what is selected.
 * Taps do nothing until UpdateData has found the slot unlocked.
 */
#include "level/boosters/LevelItem.h"

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/sound/SoundMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/boosters/LevelItemConf.h"
#include "level/driver/FightLogic.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/animation/SpineAniHandle.h"
#include "ui/controls/VButton.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

void LevelItem::Describe(Fields& fields) {
    fields("itemId", itemId);
    fields("timeItem", timeItem);
}

void LevelItem::OnCreate() {
    // An unknown id leaves this null, and UpdateData then hides the slot. `unlock` and `selected`
    // become true only past that test, so code that runs behind them may use `conf` unchecked.
    conf = LevelItemConfMgr::Instance().GetModel(itemId);
    if (!conf) Log::Error("{}: table levelitem has no row {}", GetObject()->Path(), itemId);
    Require<VButton>(".")->AddListener({this, &LevelItem::OnSelect});
    UpdateNum();
}

void LevelItem::OnEnable() {
    EvtManager::Instance().AddListener(EvtName::OnItemNumChanged, {this, &LevelItem::UpdateNum});
    // PlaySpine is the callback because the state may be set before the figure is there: it
    // returns while there is none, and draws the current state once it is called again.
    figure.Load("Assets/Prefabs/UISpine/LevelItemSpine.prefab", Require("spine"), {this, &LevelItem::PlaySpine});
}

void LevelItem::OnDisable() {
    EvtManager::Instance().RemoveListener(EvtName::OnItemNumChanged, {this, &LevelItem::UpdateNum});
    timerData.Reset();
    figure.Release();
}

bool LevelItem::IsOnLevelScreen() const {
    return parentName == WinName::Fight;
}

void LevelItem::Show(std::string_view child, bool shown) {
    // A child that the prefab does not have is skipped, so slots need not have the same parts in
    // every window.
    if (Object* object = Find(child)) object->SetActive(shown);
}

void LevelItem::UpdateData(std::string_view pn) {
    parentName = std::string(pn);
    // AddUesItem takes a live timer to mean a free use, so one left from an earlier show would let
    // a booster go without payment.
    timerData.Reset();
    if (!conf) return SetActive(false);
    const LevelCompontents& level = LevelCompontents::Instance();
    unlock = level.CurMaxLevel >= conf->unlock;
    // The level screen always shows and tests the real stock.
    selected = !IsOnLevelScreen() && level.HasSomeItem(conf->itemType);
    // The level screen's slots are used on the spot: only whether they show, their stock and the recommendation change.
    if (IsOnLevelScreen()) {
        SetActive(unlock);
        if (!unlock) return;
        UpdateNum();
        return UpdateReconmendTip();
    }

    // In the pause window a booster already recorded for this level stays selected, but its button
    // is off, so it cannot be deselected.
    const bool taken = selected && parentName == WinName::FightPause;
    const bool free = unlock && StartFreeUse();
    Require<VButton>(".")->SetEnabled(unlock && !free && !taken);
    Show("objNum", unlock && !free);
    Show("objLock", !unlock);
    Show("objTime", free);
    UpdateNum();
    UpdateSelectStatus(unlock && (selected || free));
    // A free use is all the slot shows: neither the tutorial's choice nor the recommendation comes over its countdown.
    if (free) return Show("objSelected", false);
    // Put off by a zero-delay timer, so that the tutorial is asked after the caller has finished
    // showing the window.
    if (parentName == WinName::LevelData) TimerMgr::Instance().AddTimer(0, {this, &LevelItem::DoFoGuide});
    UpdateReconmendTip();
}

// While a tutorial runs, selects the booster that unlocks at exactly the current level, whatever
// the stock.
void LevelItem::DoFoGuide() {
    if (GuideCompontent::Instance().Guideing() && conf->unlock == LevelCompontents::Instance().curLevel)
        UpdateSelectStatus(true);
}

bool LevelItem::StartFreeUse() {
    const std::string endTime = DataUtils::GetStringData(PlayerPrefsKey::LEVELITEMUSETIME, timeItem);
    if (endTime.empty()) return false;
    // The saved end minus the present time: with an end at 12:10:00 and a clock at 12:08:30, 90
    // seconds are left. Zero or less means the free use is over.
    surplusTime = static_cast<int>(
        TimeUtils::GetDifferenceOfSeconds(TimeUtils::StringToDateTime(endTime), TimeUtils::GetCurrentTime()));
    if (surplusTime <= 0) return false;
    timerData = TimerMgr::Instance().AddLoopTimer(1, {this, &LevelItem::UpdateTime}, true, TimerMgr::kEndless, false);
    return true;
}

void LevelItem::UpdateTime() {
    // From 2, the calls show 2, then 1, and the third finds 0 and sets the slot up anew, now as an
    // ordinary one.
    if (surplusTime == 0) return UpdateData(parentName);
    Require<Text>("objTime/txtTime")->SetText(TimeUtils::ConvertTime(static_cast<float>(surplusTime--), TimeUtils::MS));
}

void LevelItem::UpdateNum() {
    // Read even when the number is hidden by a selection, because OnSelect and Take test it.
    num = conf ? ItemComponent::Instance().GetItemNum(conf->itemid) : 0;
    Require<Text>("objNum/txtNum")->SetText(selected ? "" : std::to_string(num));
}

void LevelItem::UpdateSelectStatus(bool select) {
    selected = select;
    Show("objSelected", selected);
    UpdateNum();
    PlaySpine();
}

void LevelItem::PlaySpine() {
    if (!figure.Get() || !conf) return;
    auto* aniHandle = figure.Get()->Require<SpineAniHandle>(".");
    aniHandle->SetGray(!unlock);
    aniHandle->PlayAniByName(selected ? conf->activeName : conf->idleName, selected);
}

// After a loss, the level's own choice of booster is pointed out.
void LevelItem::UpdateReconmendTip() {
    const LevelCompontents& level = LevelCompontents::Instance();
    Show("imgTips", !selected && unlock && level.curConf && level.curConf->recommenditem == conf->itemid &&
                        level.GetLevelFailNum() > 0);
}

void LevelItem::OnSelect() {
    FightLogic& fight = FightLogic::Instance();
    // On the level screen, taps also do nothing before the official start and while a failure
    // awaits the player's answer.
    if (!unlock || (IsOnLevelScreen() && !fight.IsUndecided())) return;
    if (num <= 0) {
        if (IsOnLevelScreen()) fight.PauseFight();
        WindowMgr::Instance().OpenWin(WinName::ShopItem, {conf->itemid});
        return;
    }
    if (IsOnLevelScreen()) {
        // Paid from the stock in any case, since UpdateData leaves the level screen before it
        // looks for a free use.
        Take(true);
    } else {
        SoundMgr::Instance().PlaySound(selected ? SoundId::BoosterDeselect : SoundId::BoosterSelect);
        // Just a choice so far; the stock is not touched until AddUesItem.
        UpdateSelectStatus(!selected);
    }
    UpdateReconmendTip();
}

void LevelItem::AddUesItem() {
    // A booster already recorded is passed over, so confirming the pause window does not charge
    // for it again. A running countdown makes the use free.
    if (selected && !LevelCompontents::Instance().HasSomeItem(conf->itemType)) Take(!timerData);
}

void LevelItem::Take(bool fromStock) {
    // The tutorial may have selected a booster of which none is held.
    if (fromStock && num <= 0) return;
    // Recorded before UesItem, which passes on no booster when it has speeds and rates worked out
    // anew.
    LevelCompontents::Instance().AddUesItem(conf->itemType);
    // Before a level, its start applies the booster. A retry without a banner has started already.
    if (FightLogic::Instance().Fighting()) FightLogic::Instance().UesItem(conf->itemType);
    if (fromStock) ItemComponent::Instance().SubItem(conf->itemid, 1);
    DataCollectMgr::Instance().CollectLevelItem(conf->itemid, 1, DataCollectMgr::kItemUsed);
}

void LevelItems::Collect(const Object& window) {
    const std::vector<LevelItem*> found = window.GetComponentsInChildren<LevelItem>(true);
    // Replaces the earlier list, so a window can collect again without doubling its slots.
    slots.assign(found.begin(), found.end());
}

void LevelItems::UpdateData(std::string_view winName) const {
    for (LevelItem* slot : slots) slot->UpdateData(winName);
}

void LevelItems::AddUesItems() const {
    for (LevelItem* slot : slots) slot->AddUesItem();
}

}  // namespace bellhop
