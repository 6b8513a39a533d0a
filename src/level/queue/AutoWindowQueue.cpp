/*
 * Walks a configured list of window names and asks the matching feature to open each one if it is
 * due. Starting the queue or hiding a window other than the main one schedules a step, and a step
 * goes on from the saved index until a window opens, the main screen is busy or the list runs out.
 * Running out resets the index and announces the end. Stop keeps the index, so a pass meant to
 * begin at the top after it needs Rewind.
 */
#include "level/queue/AutoWindowQueue.h"

#include "core/events/EvtManager.h"
#include "core/tables/GlobalConfMgr.h"
#include "liveevents/battlepass/BattlePassCompontent.h"
#include "liveevents/league/LeagueCompontent.h"
#include "liveevents/savingpot/SavingPotComponent.h"
#include "liveevents/signin/SignComponent.h"
#include "liveevents/tasks/TaskComponent.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/comeback/ComeBackCompontent.h"
#include "offers/giftbags/GiftBagCompontent.h"
#include "progression/mainscreen/MainWin.h"
#include "progression/player/GlobCompontents.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kOrderRow = 1052;

// Each feature opens its window when that is due, and says whether it did.
bool OpenIfDue(std::string_view name) {
    if (name == WinName::HotelUnlock) return GlobCompontents::Instance().CheckHotelUnlockState();
    if (name == WinName::Upgrade) return GlobCompontents::Instance().CheckUpgradeAutoOpen();
    if (name == WinName::Sign) return SignComponent::Instance().ShowSignWin();
    if (name == WinName::TodayTask) return TaskComponent::Instance().AutoOpenDailyTask();
    if (name == WinName::SavingPotGetDiamond) return SavingPotComponent::Instance().ShowSavingPot();
    if (name == WinName::WinStreak) return WinStreakComponent::Instance().AutoOpenWin();
    if (name == WinName::Gather) return LeagueCompontent::Instance().AutoOpenWin();
    if (name == WinName::BattlePass) return BattlePassCompontent::Instance().AutoOpenWin();
    if (name == WinName::BattlePassGold) return GiftBagCompontent::Instance().AutoOpenGold();
    if (name == WinName::GiftBag) return GiftBagCompontent::Instance().AutoOpenWin();
    // The window is used without a null check: AutoOpenNextWin gets here only after
    // IsMainScreenFree has found the main window loaded.
    if (name == WinName::PassLevelReward)
        return WindowMgr::Instance().GetWindow<MainWin>(WinName::Main)->HasComplateProgress();
    if (name == WinName::ComeBackPassLevel || name == WinName::ComeBackReward)
        return ComeBackCompontent::Instance().AutoOpenWin(name);
    // A name with no branch above counts as not opened, so the queue passes over it.
    return false;
}

bool IsMainScreenFree() {
    if (GuideCompontent::Instance().Guideing()) return false;
    const WindowMgr& windows = WindowMgr::Instance();
    return windows.HasShow(WinName::Main) && windows.HasWinLoaded(WinName::Main) && !windows.PopPanelHasChildShow();
}

}  // namespace

void AutoWindowQueue::OnEnable() {
    EvtManager::Instance().AddListener(EvtName::OnWinHide, {this, &AutoWindowQueue::OnWinHide});
}

void AutoWindowQueue::OnDisable() {
    EvtManager::Instance().RemoveListener(EvtName::OnWinHide, {this, &AutoWindowQueue::OnWinHide});
}

void AutoWindowQueue::StartAutoOpen(bool fresh) {
    autoOpening |= fresh;
    // The step is scheduled even if nothing is running; AutoOpenNextWin then returns at once.
    ScheduleStep();
}

void AutoWindowQueue::OnWinHide(const EventArgs& values) {
    if (values.Text(0) != WinName::Main) ScheduleStep();
}

void AutoWindowQueue::ScheduleStep() {
    TimerMgr::Instance().AddTimer(0, {this, &AutoWindowQueue::AutoOpenNextWin}, false);
}

void AutoWindowQueue::AutoOpenNextWin() {
    if (!autoOpening) return;
    const std::vector<std::string> order = GlobalConfMgr::Instance().Texts(kOrderRow);
    // The index moves on before the result is looked at. With A not due and B opening, the step
    // returns with index 2, and the next one begins at C. A busy screen returns without moving the
    // index, so that entry is tried again. The bound is tested first, so a window opened by the
    // last entry doesn't hold back the end.
    for (bool opened = false; nextWinIndex < order.size(); opened = OpenIfDue(order[nextWinIndex++])) {
        if (opened || !IsMainScreenFree()) return;
    }
    // The state is cleared before the event goes out, so a listener that calls StartAutoOpen(true)
    // gets a new pass from the first entry.
    nextWinIndex = 0;
    autoOpening = false;
    EvtManager::Instance().DispatchEvent(EvtName::AutoPopEnd);
}

}  // namespace bellhop
