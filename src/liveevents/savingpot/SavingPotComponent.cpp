/*
 * Runs a pot of diamonds that opens for a limited time, fills through AddDiamon and is sold for
 * real money. Its end time, next opening, content and bought mark are saved, so a restart picks up
 * the same period. StartSavingPot compares the saved times with the clock and either resumes,
 * waits or opens a new period, and timers take over from there. Buying empties the pot but does
 * not close it.
 */
#include "liveevents/savingpot/SavingPotComponent.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/platform/Random.h"
#include "host/analytics/DataCollectMgr.h"
#include "liveevents/EventSupport.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/items/ItemComponent.h"
#include "progression/rewards/Rewards.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kFullText = 60010;

}  // namespace

void SavingPotComponent::InitData() {
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &SavingPotComponent::OnPayEnd});
    endTime = DataUtils::GetStringData(PlayerPrefsKey::SavingPotEndTime);
    nextTime = DataUtils::GetStringData(PlayerPrefsKey::SavingPotNextTime);
    isBuy = DataUtils::GetIntData(PlayerPrefsKey::SavingPotIsBuy);
    SaveDiamonNum = std::max(0, DataUtils::GetIntData(PlayerPrefsKey::SavingPotNum));

    GlobalConfMgr& global = GlobalConfMgr::Instance();
    storeId = global.GetSavingBuyId();
    buyNum = PriceOf(storeId);
    savingBuyDiamondNum = global.GetSavingBuyDiamondNum();
    getDiamonNum = global.GetSavingDiamondAddNum();
    // Comes last because it needs the saved times read above, and may open a new period that
    // overwrites them.
    StartSavingPot();
}

void SavingPotComponent::StartSavingPot() {
    // Returning here leaves the saved times as they are and arms no timer.
    if (GameStartConfigs::Instance().IsShenHe() ||
        !FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::SAVINGPOT))
        return;
    // No saved end time means that no period was ever opened. The flag selects the fixed first
    // gain in AddDiamon and lets ShowSavingPot open its window.
    if (endTime.empty()) {
        firstOpen = true;
        OpenSavingPot();
    } else if (SecondsUntil(endTime) > 0) {
        isOpen = true;
        statusTimer.Arm(SecondsUntil(endTime), {this, &SavingPotComponent::OnOpenTimeEnd});
    } else if (SecondsUntil(nextTime) > 0) {
        isOpen = false;
        statusTimer.Arm(SecondsUntil(nextTime), {this, &SavingPotComponent::OnNextTimeCome});
    } else {
        // Both times have passed, so a new period starts at once. Unlike OnNextTimeCome, this path
        // sends no ActivityOpen.
        OpenSavingPot();
    }
}

void SavingPotComponent::OpenSavingPot() {
    GlobalConfMgr& global = GlobalConfMgr::Instance();
    const DateTime end = TimeUtils::GetCurrentTime().AddMinutes(global.GetSavingLifeTime());
    const int pause = Random::Range(global.GetSavingRandomTime()[0], global.GetSavingRandomTime()[1]);
    endTime = TimeUtils::DateTimeToString(end);
    // The pause counts from the end and not from now: 1440 minutes open and a pause of 60 put the
    // next opening 1500 minutes ahead.
    nextTime = TimeUtils::DateTimeToString(end.AddMinutes(pause));
    isOpen = true;
    // A new period starts empty, so diamonds left unbought in the last one are gone.
    SetContent(0);
    SetBought(false);
    DataUtils::SaveData(PlayerPrefsKey::SavingPotEndTime, endTime);
    DataUtils::SaveData(PlayerPrefsKey::SavingPotNextTime, nextTime);
    statusTimer.Arm(SecondsUntil(endTime), {this, &SavingPotComponent::OnOpenTimeEnd});
}

// The next opening is left to the next status check.
void SavingPotComponent::OnOpenTimeEnd() {
    // The saved time decides, not the timer. If it fires early, it is armed again for the
    // remainder.
    if (const double left = SecondsUntil(endTime); left > 0)
        return statusTimer.Arm(left, {this, &SavingPotComponent::OnOpenTimeEnd});
    isOpen = false;
    EvtManager::Instance().DispatchEvent(EvtName::ActivityClose, {FunctionOpenType::SAVINGPOT});
}

void SavingPotComponent::OnNextTimeCome() {
    if (const double left = SecondsUntil(nextTime); left > 0)
        return statusTimer.Arm(left, {this, &SavingPotComponent::OnNextTimeCome});
    // Opening comes before the event, so listeners already find the new times and an open pot.
    OpenSavingPot();
    EvtManager::Instance().DispatchEvent(EvtName::ActivityOpen, {FunctionOpenType::SAVINGPOT});
}

void SavingPotComponent::AddDiamon() {
    // Cleared before the early return, so a call that adds nothing leaves 0 here and not the
    // previous gain.
    RandomDiamonNum = 0;
    if (!isOpen || JudgeMaxDiamon()) return;
    const int gain =
        firstOpen ? GlobalConfMgr::Instance().GetFirstGetDiamon() : RandomBetween(getDiamonNum[0], getDiamonNum[1]);
    // The gain is cut to the room left: at 490 of 500, a gain of 30 becomes 10.
    RandomDiamonNum = std::min(gain, MaxDiamon() - SaveDiamonNum);
    SetContent(SaveDiamonNum + RandomDiamonNum);
}

std::string SavingPotComponent::GetSavingProgressText() const {
    return JudgeMaxDiamon() ? Localized(kFullText) : Format("{}/{}", SaveDiamonNum, MaxDiamon());
}

bool SavingPotComponent::ShowSavingPot() {
    if (firstOpen) WindowMgr::Instance().OpenWin(WinName::SavingPotGetDiamond);
    return firstOpen;
}

int SavingPotComponent::GetSavingPotOverTime() const {
    return isOpen ? static_cast<int>(SecondsUntil(endTime)) : 0;
}

void SavingPotComponent::OnPayEnd(const EventArgs& values) {
    // Failed payments and other products are ignored. isOpen is not checked, so a payment that
    // ends shortly after the period still yields the content, which stays until the next opening.
    if (!values.Get<bool>(0) || values.Get<int>(1) != storeId) return;
    // Both values must be taken before SetContent(0), or the reward would be 0 and the pot would
    // be logged as not full.
    const int content = SaveDiamonNum;
    const bool wasFull = JudgeMaxDiamon();
    SetBought(true);
    SetContent(0);
    EvtManager::Instance().DispatchEvent(EvtName::OnSavingPotBuyEnd);
    Rewards::Show({ItemId::Diamond}, {content});
    ItemComponent::Instance().AddItemNum(ItemId::Diamond, content);
    DataCollectMgr::Instance().CollectCustomize(DataCollectKey::ChangGuiGongNeng, DataCollectKey::PigPay,
                                                wasFull ? DataCollectKey::PigMan : DataCollectKey::PigWeiMan);
}

void SavingPotComponent::SetContent(int diamonds) {
    // The field and its saved copy change together here, so a restart finds the same content.
    SaveDiamonNum = diamonds;
    DataUtils::SaveData(PlayerPrefsKey::SavingPotNum, diamonds);
}

void SavingPotComponent::SetBought(bool bought) {
    isBuy = bought ? 1 : 0;
    DataUtils::SaveData(PlayerPrefsKey::SavingPotIsBuy, isBuy);
}

}  // namespace bellhop
