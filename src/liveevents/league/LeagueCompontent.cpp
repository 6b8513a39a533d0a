/*
 * Runs the life of a league day: loads the saved one or opens the next, watches its end, pays its
 * rewards and chooses which window is due. OpenStatus stays true from opening until settlement, so
 * a day whose rank gift is unclaimed outlives its midnight and keeps the next from opening.
 * ResetStatus closes a day and tries at once to open another, which moves the tier by the old
 * result. InitData has to come first, since the rest builds on the loaded state.
 */
#include "liveevents/league/LeagueCompontent.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/timers/TimeUtils.h"
#include "core/util/StringUtils.h"
#include "core/util/VLogger.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/EventSupport.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr double kSecondsPerDay = 86400;

void Report(std::string_view key, std::string_view value) {
    DataCollectMgr::Instance().CollectCustomize(DataCollectKey::LeagueData, key, value);
}

void CheckBadge() {
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::League);
}

// Gives true so that it can end a chain of conditions in AutoOpenWin.
bool Open(std::string_view window) {
    WindowMgr::Instance().OpenWin(window);
    return true;
}

// `next` opens once the reward has been shown, or at once when there is none.
void PayThenOpen(const GiftPackConf* gift, std::string_view next) {
    Rewards::Pay(gift) ? WindowMgr::Instance().GetWindow(WinName::DisplayItem)->SetHideBackWin(next) : void(Open(next));
    CheckBadge();
}

}  // namespace

int TierChange(const LeagueRankConf& tier, const LeagueDayResult& day) {
    const bool up = day.place <= tier.uplv;
    const bool down = day.place >= tier.downlv;
    int change = 0;
    if (day.sinceEndDays > 0) {
        // Each day away costs a tier, and the place adds its own step: from tier 5 of 10, two days
        // away after a place within uplv give -2 + 1, so tier 4.
        change = -day.sinceEndDays + (down ? -1 : up && day.tier < day.topTier ? 1 : 0);
    } else if (day.sinceEndDays == 0 && !day.ticket) {
        change = -1;
    } else {
        change = up ? 1 : down ? -1 : 0;
    }
    // Kept between tier 1 and the top, and returned as a difference: tier 2 with a change of -4
    // gives -1.
    return std::max(1, std::min(day.tier + change, day.topTier)) - day.tier;
}

void LeagueCompontent::InitData() {
    firstOpen = false;
    LoadDay();
    LoadBoard();
    // An ended day counts as open only while its rank gift is waiting; otherwise the next is tried
    // below.
    if (curConf && curRankConf && !endTime.empty()) OpenStatus = HasTimeLeft() || HasRankReward();
    if (OpenStatus) {
        // Covers a missing or damaged board; UpdateRanks reads MyRank without a check.
        if (!MyRank) InitRanks();
        UpdateRanks(false, false, false);
        UpdateAllGiftRank(false);
        // A day ends on the midnight that begins the next date: a start on its own date gives -1,
        // on the next 0, on the one after 1.
        SincelastendDays = SinceendDays =
            static_cast<int>(TimeUtils::GetDay(0).SecondsSince(EndTime().Date()) / kSecondsPerDay);
    } else {
        UpdateData();
    }
    if (OpenStatus && HasTimeLeft()) {
        AddRobotTimer();
        AddStatusTimer();
    }
}

void LeagueCompontent::LoadDay() {
    ticketsReceved = DataUtils::GetIntData(PlayerPrefsKey::LeagueTicketsReceved) == 1;
    curRankGiftReceved = DataUtils::GetIntData(PlayerPrefsKey::LeagueRankGiftReceved) == 1;
    endTime = DataUtils::GetStringData(PlayerPrefsKey::LeagueEndTime);

    LeagueRankConfMgr& tiers = LeagueRankConfMgr::Instance();
    curRank = DataUtils::GetIntData(PlayerPrefsKey::LeagueRank, 1);
    if (!tiers.HasModel(curRank)) {
        Log::Error("the saved league tier {} is not in table leaguerank", curRank);
        curRank = std::max(1, std::min(curRank, tiers.TopTier()));
    }
    LastRank = curRank;
    curRankConf = tiers.GetModel(curRank);

    curCfgId = DataUtils::GetIntData(PlayerPrefsKey::LeagueCfgId);
    if (curCfgId == 0) return;
    const GatherConf* row = GatherConfMgr::Instance().GetModel(curCfgId);
    curConf = row && row->usable ? row : nullptr;
    if (curConf) return;
    Log::Error("the saved league day {} is not in table gather", curCfgId);
    // Zero with a null curConf makes InitData pass over this day and AdvanceToNextRow begin at row
    // 1.
    curCfgId = 0;
}

void LeagueCompontent::UpdateData() {
    if (OpenStatus || !MayOpenDay()) return;
    const GatherConf* row = AdvanceToNextRow();
    row ? OpenDay(*row) : VLogger::LogWarning("没有活动可以开启");
}

bool LeagueCompontent::MayOpenDay() const {
    const FunctionOpenConf* feature = FunctionOpenCompontents::Instance().GetConf(FunctionOpenType::League);
    const int level = LevelCompontents::Instance().CurMaxLevel;
    // The level range excludes its lower bound and includes its upper: a limit of 20 and a last
    // level of 100 admit 21 to 100.
    if (!feature || !curRankConf || level <= feature->limit) return false;
    const int lastLevel =
        EntryOf(StringUtils::ConvertStrToIntList(feature->param), 0, "the league's row of functionopen");
    return level <= lastLevel && SecondsUntil(endTime) <= 0;
}

const GatherConf* LeagueCompontent::AdvanceToNextRow() {
    const std::vector<GatherConf>& rows = GatherConfMgr::Instance().GetAllModel();
    const int count = static_cast<int>(rows.size());
    const bool wraps = curCfgId == 0 || curCfgId >= count;
    SetCurCfgId(wraps ? 1 : curCfgId + 1);
    if (!wraps) {
        Report(DataCollectKey::LeagueDuanWei, curRankConf->name);
        if (MyRank) Report(DataCollectKey::LeaguePaiHang, std::to_string(MyRank->currank));
    }
    for (int step = 0; step < count; ++step) {
        // Ids must run from 1 in table order, as an id minus one is the index. With 5 rows, id 3
        // has moved on to 4, and the search tries 4, 5, 1, 2, 3.
        const GatherConf& row = rows[(curCfgId - 1 + step) % count];
        if (row.usable && LevelCompontents::Instance().TargetIsUnLock(row.target)) return &row;
    }
    return nullptr;
}

void LeagueCompontent::OpenDay(const GatherConf& row) {
    SetCurCfgId(row.id);
    curConf = &row;
    LeagueRankConfMgr& tiers = LeagueRankConfMgr::Instance();
    if (MyRank) {
        // Needs the old place, ticket flag and SinceendDays, so it must come before the resets
        // below and InitRanks.
        const int next = curRank + TierChange(*curRankConf, {curRank, tiers.TopTier(), MyRank->currank, ticketsReceved,
                                                             SinceendDays});
        if (tiers.HasModel(next)) curRank = next;
    }
    DataUtils::SaveData(PlayerPrefsKey::LeagueRank, curRank);
    firstOpen = OpenStatus = true;
    endTime = TimeUtils::DateTimeToString(TimeUtils::GetDay(1));
    DataUtils::SaveData(PlayerPrefsKey::LeagueEndTime, endTime);
    SetTicketsReceved(false);
    SetCurRankGiftReceved(false);
    SinceendDays = -1;

    // ResetRobots puts the marks at midnight, InitRanks makes the board, and only then can
    // UpdateRanks play the hours since.
    ResetRobots();
    InitRanks();
    UpdateRanks(false, false, true);
    UpdateAllGiftRank(false);
    AddStatusTimer();
    EvtManager::Instance().DispatchEvent(EvtName::ActivityOpen, {FunctionOpenType::League});
}

void LeagueCompontent::ResetStatus() {
    // UpdateData does nothing while this is true.
    OpenStatus = false;
    UpdateData();
    if (!OpenStatus) EvtManager::Instance().DispatchEvent(EvtName::ActivityClose, {FunctionOpenType::League});
}

DateTime LeagueCompontent::EndTime() const {
    return TimeUtils::StringToDateTime(endTime);
}

float LeagueCompontent::GetOverTime() const {
    // Rounding up keeps HasTimeLeft() true until the end itself: 0.2 seconds left count as 1.
    return static_cast<float>(std::ceil(SecondsUntil(endTime)));
}

void LeagueCompontent::OnGameShow() {
    // Both timers are dropped first, then the time away is caught up at the offline pace before
    // new ones start.
    ResetRobotTimer();
    statusTimer.Cancel();
    if (!OpenStatus) return;
    UpdateRanks(false, false, false);
    UpdateAllGiftRank(false);
    if (HasTimeLeft()) AddRobotTimer();
    AddStatusTimer();
}

void LeagueCompontent::AddStatusTimer() {
    statusTimer.Arm(GetOverTime(), {this, &LeagueCompontent::OnOpenTimeEnd});
}

void LeagueCompontent::AddRobotTimer() {
    ResetRobotTimer();
    if (!curConf->hasall) return;
    // The tick only asks; UpdateAllGiftRank counts steps by the clock, so an early tick adds
    // nothing.
    robotTimer = TimerMgr::Instance().AddLoopTimer(static_cast<float>(curConf->robot.step),
                                                   {this, [this] { UpdateAllGiftRank(true); }}, false,
                                                   TimerMgr::kEndless, false);
}

// The end is announced only on a quiet main screen, so it is tried again whenever a window closes.
void LeagueCompontent::OnOpenTimeEnd() {
    // Removing first keeps a repeated call from adding the listener twice.
    EvtManager::Instance().RemoveListener(EvtName::OnWinHide, {this, &LeagueCompontent::OnAnyWinHide});
    if (HasTimeLeft()) return AddStatusTimer();
    ResetRobotTimer();
    EvtManager::Instance().AddListener(EvtName::OnWinHide, {this, &LeagueCompontent::OnAnyWinHide});
    OnAnyWinHide();
}

void LeagueCompontent::OnAnyWinHide() {
    TimerMgr::Instance().AddTimer(0, {this, &LeagueCompontent::OnWinHide}, false);
}

void LeagueCompontent::OnWinHide() {
    if (!OpenStatus || HasTimeLeft() || !MainScreenIsIdle() || LevelMgr::Instance().IsAutoOpening()) return;
    if (ticketsReceved && curRankGiftReceved) return;
    // Dropped before a window opens, or closing that one would start the check again.
    EvtManager::Instance().RemoveListener(EvtName::OnWinHide, {this, &LeagueCompontent::OnAnyWinHide});
    // A ticket holder's day stays open here; RecevedRankRewards settles it.
    if (ticketsReceved) return void(Open(WinName::LeagueRank));
    ResetStatus();
    Open(WinName::LeagueEnd);
}

bool LeagueCompontent::HasTicketsReward() const {
    return curConf && !ticketsReceved && MyRank && HasTimeLeft() && MyRank->score >= std::ranges::min(curConf->nums);
}

bool LeagueCompontent::RecevedTicket() {
    // Score and time are not checked here, so callers ask HasTicketsReward() first.
    if (ticketsReceved || !curConf) return false;
    Report(DataCollectKey::LeagueMenPiao, std::to_string(curConf->id));
    SetTicketsReceved(true);
    PayThenOpen(FindGift(curConf->gifts.back()), WinName::LeagueMatch);
    return true;
}

void LeagueCompontent::RecevedRankRewards() {
    if (curRankGiftReceved || !ticketsReceved || !MyRank) return;
    SetCurRankGiftReceved(true);
    // Looked up before ResetStatus, which may open the next day and give MyRank a new entry.
    const GiftPackConf* gift = LeagueRankConfMgr::Instance().GetCurRankGift(MyRank->currank);
    ResetStatus();
    PayThenOpen(gift, WinName::LeagueEnd);
}

bool LeagueCompontent::HasAllGiftReward() const {
    return OpenStatus && curConf->hasall && ticketsReceved &&
           std::ranges::any_of(curConf->allscoregress,
                               [this](int mark) { return LastTotalScore < mark && mark <= totalScore; });
}

void LeagueCompontent::RecevedAllGiftRewards() {
    if (!curConf) return;
    // Moved up first, so a second call pays nothing. With 100 settled and a total of 300, marks of
    // 200 and 300 pay, 100 and 400 do not.
    const int settled = std::exchange(LastTotalScore, totalScore);
    for (size_t i = 0; i < curConf->allscoregress.size(); ++i) {
        if (curConf->allscoregress[i] <= settled || curConf->allscoregress[i] > totalScore) continue;
        // allScoreGifts runs parallel to allscoregress and must be at least as long.
        if (const GiftPackConf* gift = FindGift(curConf->allScoreGifts[i])) Rewards::Grant(gift->itemid, gift->num);
    }
    CheckBadge();
}

bool LeagueCompontent::RedPoint() const {
    return OpenStatus && (HasTicketsReward() || HasRankReward() || HasAllGiftReward());
}

bool LeagueCompontent::AutoOpenWin() {
    if (!OpenStatus) return false;
    if (firstOpen && HasTimeLeft()) {
        firstOpen = false;
        return Open(WinName::GatherBegin);
    }
    GlobCompontents& glob = GlobCompontents::Instance();
    const bool firstEntry = LevelMgr::Instance().enterMainStatus == EnterMainStatus::StartUp;
    // A ticket holder sees the rank window at start-up or after the end, until the gift is taken.
    if (ticketsReceved) return !curRankGiftReceved && (firstEntry || !HasTimeLeft()) && Open(WinName::LeagueRank);
    // A waiting ticket opens the window each time; otherwise it opens only at start-up and once a
    // day.
    if (!HasTicketsReward() && !(firstEntry && HasTimeLeft() && !glob.CheckTodayComplate(WinName::Gather)))
        return false;
    glob.SaveTodayComplateTime(WinName::Gather);
    return Open(WinName::Gather);
}

void LeagueCompontent::OnEndWinHide() {
    // LastRank keeps the earlier tier while the end window is up.
    LastRank = curRank;
    if (!OpenStatus) return;
    Open(WinName::GatherBegin);
    // The start window has just been opened, so AutoOpenWin must not open it again.
    firstOpen = false;
    SincelastendDays = SinceendDays;
}

void LeagueCompontent::SetTicketsReceved(bool taken) {
    ticketsReceved = taken;
    DataUtils::SaveData(PlayerPrefsKey::LeagueTicketsReceved, taken ? 1 : 0);
}

void LeagueCompontent::SetCurRankGiftReceved(bool taken) {
    curRankGiftReceved = taken;
    DataUtils::SaveData(PlayerPrefsKey::LeagueRankGiftReceved, taken ? 1 : 0);
}

void LeagueCompontent::SetCurCfgId(int id) {
    DataUtils::SaveData(PlayerPrefsKey::LeagueCfgId, curCfgId = id);
}

}  // namespace bellhop
