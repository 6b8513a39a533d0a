/*
 * Keeps one day of the win streak: the table row in force, the end time, the current and best
 * streak and the opened boxes, saving them as they change. InitData loads these, then resumes the
 * day or opens a new one, and the status timer opens the next when the time is up. A lost level
 * zeroes the streak but leaves lastStreakCount, from which a keep restores it and a refusal clears
 * it. Boxes go by the best streak, so a loss takes none of them away.
 */
#include "liveevents/winstreak/WinStreakComponent.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "liveevents/EventSupport.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

int UnlockLevel() {
    return GlobalConfMgr::Instance().GetWinStreakConf()[0];
}

}  // namespace

void WinStreakConf::SetProperty(Cells& cells) {
    // The fourth column is read past and not kept.
    cells.Read(id, target, giftId, std::ignore, range);
    if (!IsUsable()) cells.Report("it needs three targets and three gifts");
}

void WinStreakComponent::InitData() {
    winStreakEndTime = DataUtils::GetStringData(PlayerPrefsKey::WinStreakEndTime);
    if (const int id = DataUtils::GetIntData(PlayerPrefsKey::WinStreakConfig); id > 0) {
        const WinStreakConf* row = WinStreakConfMgr::Instance().GetModel(id);
        // With no usable row ComplatedAll is true and no box can be claimed, until OpenWinStreak
        // picks another row.
        curWinStreakConf = row && row->IsUsable() ? row : nullptr;
        if (!curWinStreakConf) Log::Error("the saved row {} of table WinStreak cannot be used", id);
    }
    // lastStreakCount itself is not saved, so a streak broken before a restart comes back as zero
    // and can no longer be kept.
    lastStreakCount = winStreakCount = DataUtils::GetIntData(PlayerPrefsKey::WINSTREAEKCOUNT);
    maxWinStreakCount = DataUtils::GetIntData(PlayerPrefsKey::MAXWINSTREAEKCOUNT);
    winStreakReceiveGift = DataUtils::GetIntData(PlayerPrefsKey::WINSTREAEKRECEIVEGIFT);
    StartWinStreak();
}

void WinStreakComponent::StartWinStreak() {
    if (LevelCompontents::Instance().CurMaxLevel < UnlockLevel()) return;
    if (SecondsUntil(winStreakEndTime) <= 0) return OpenWinStreak();
    OpenStatus = true;
    AddStatusTimer();
}

void WinStreakComponent::OpenWinStreak() {
    const auto& rows = WinStreakConfMgr::Instance().GetAllModel();
    // The first fitting row in table order wins: with ranges of 10, 20 and 30, a level number of
    // 12 takes the row of 20.
    const auto row = std::ranges::find_if(rows, [](const WinStreakConf& candidate) {
        return candidate.IsUsable() && candidate.range >= LevelCompontents::Instance().TempLevel();
    });
    if (row == rows.end()) return;

    winStreakEndTime = TimeUtils::DateTimeToString(TimeUtils::GetDay(1));
    DataUtils::SaveData(PlayerPrefsKey::WinStreakEndTime, winStreakEndTime);
    curWinStreakConf = &*row;
    DataUtils::SaveData(PlayerPrefsKey::WinStreakConfig, row->id);
    UpdateWinStreakCount(0, 0);
    OpenStatus = true;
    ResetWinStreakReivedStatus();
    // Listeners redraw from this component, so the new row, counts and boxes are all in place
    // before the event goes out.
    EvtManager::Instance().DispatchEvent(EvtName::ActivityOpen, {FunctionOpenType::WinStreak});
    AddStatusTimer();
}

bool WinStreakComponent::AutoOpenWin() {
    GlobCompontents& glob = GlobCompontents::Instance();
    if (!OpenStatus || glob.CheckTodayComplate(WinName::WinStreak)) return false;
    WindowMgr::Instance().OpenWin(WinName::WinStreak);
    glob.SaveTodayComplateTime(WinName::WinStreak);
    return true;
}

void WinStreakComponent::OnGameShow() {
    if (OpenStatus) AddStatusTimer();
}

int WinStreakComponent::GetOverTime() const {
    return OpenStatus ? static_cast<int>(SecondsUntil(winStreakEndTime)) : 0;
}

void WinStreakComponent::AddStatusTimer() {
    statusTimer.Arm(SecondsUntil(winStreakEndTime), {this, &WinStreakComponent::OnOpenTimeEnd});
}

void WinStreakComponent::OnOpenTimeEnd() {
    // A timer that goes off before the end is set again for the time left.
    SecondsUntil(winStreakEndTime) > 0 ? AddStatusTimer() : OpenWinStreak();
}

void WinStreakComponent::OnLevelVictory() {
    // While the event is closed a win can only open it, and that win is not counted.
    OpenStatus ? UpdateProgress() : StartWinStreak();
}

void WinStreakComponent::UpdateProgress() {
    if (!curWinStreakConf || LevelCompontents::Instance().curLevel == UnlockLevel()) return;
    // With a final target of 10, a win at 9 makes 10, and later wins leave it there.
    const int streak = ComplatedAll() ? winStreakCount : winStreakCount + 1;
    UpdateWinStreakCount(streak, std::max(maxWinStreakCount, streak));
}

void WinStreakComponent::ResetWinStreakCount() {
    if (ComplatedAll()) return;
    // Set directly, because UpdateWinStreakCount would overwrite lastStreakCount too and leave
    // nothing to restore.
    winStreakCount = 0;
    DataUtils::SaveData(PlayerPrefsKey::WINSTREAEKCOUNT, 0);
}

bool WinStreakComponent::OfferToKeep() {
    if (ComplatedAll()) return false;
    // The true tells the window that it follows a loss.
    if (lastStreakCount > 0) return WindowMgr::Instance().OpenWin(WinName::WinStreak, {true});
    OnCancelContinue();
    return false;
}

void WinStreakComponent::UpdateWinStreakCount(int streak, int best) {
    lastStreakCount = winStreakCount = streak;
    maxWinStreakCount = best;
    DataUtils::SaveData(PlayerPrefsKey::WINSTREAEKCOUNT, streak);
    DataUtils::SaveData(PlayerPrefsKey::MAXWINSTREAEKCOUNT, best);
}

bool WinStreakComponent::ComplatedAll() const {
    // A closed event or a missing row counts as complete as well, so losses and offers then do
    // nothing.
    return !OpenStatus || !curWinStreakConf || winStreakCount >= curWinStreakConf->FinalTarget();
}

bool WinStreakComponent::CanGetWinStreakReward(int index) const {
    // The shift binds before the `&`: box 2 tests 1 << 2 = 4, and bit 0 stays unused. The targets
    // count from 0, hence index - 1.
    return curWinStreakConf && index >= 1 && index <= WinStreakConf::kBoxes && !(winStreakReceiveGift & 1 << index) &&
           maxWinStreakCount >= curWinStreakConf->target[index - 1];
}

bool WinStreakComponent::HasWinStreakReward() const {
    return OpenStatus && (CanGetWinStreakReward(1) || CanGetWinStreakReward(2) || CanGetWinStreakReward(3));
}

// Nothing here tests whether the box may be opened, so CanGetWinStreakReward has to be asked
// first.
void WinStreakComponent::SetWinStreakReceiveGiftState(int receive) {
    winStreakReceiveGift |= 1 << receive;
    DataUtils::SaveData(PlayerPrefsKey::WINSTREAEKRECEIVEGIFT, winStreakReceiveGift);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::WinStreak);
    DataCollectMgr::Instance().CollectCustomize(
        DataCollectKey::ChangGuiGongNeng, DataCollectKey::LianShengLingQuCiShu,
        Format("id:{}第{}个", curWinStreakConf ? curWinStreakConf->id : 0, receive));
}

void WinStreakComponent::ResetWinStreakReivedStatus() {
    winStreakReceiveGift = 0;
    DataUtils::SaveData(PlayerPrefsKey::WINSTREAEKRECEIVEGIFT, 0);
}

}  // namespace bellhop
