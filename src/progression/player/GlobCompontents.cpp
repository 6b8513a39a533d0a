/*
 * Keeps the player's general state in saved keys and reads them anew for each answer, so the
 * object itself holds no copy. InitData first records the login and then restarts a gift chain
 * left from an earlier day. Claiming a gift pays it out and schedules the next one, or tomorrow's
 * first. The automatic windows depend on the level and on what the player comes back from, and the
 * upgrade window also on a saved mark. The store opens through one method that handles review
 * mode.
 */
#include "progression/player/GlobCompontents.h"

#include "core/save/DataUtils.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/analytics/GuiYinMgr.h"
#include "level/scene/LevelMgr.h"
#include "liveevents/tasks/TaskComponent.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/hotels/HotelsConf.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/Rewards.h"
#include "progression/upgrades/UpgradeCompontents.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kStoreClosedText = 10726;
constexpr int kDiamondsShortText = 10727;

// A time that cannot be read would never pass, so it counts as none.
std::optional<DateTime> SavedTime(const DataKey& key) {
    return DateTime::FromStamp(DataUtils::GetStringData(key));
}

// The two keys belong together: which gift of the chain comes next and when it is due.
void ScheduleGift(int index, DateTime due) {
    DataUtils::SaveData(PlayerPrefsKey::ReceivedFreeGifTime, due.ToString());
    DataUtils::SaveData(PlayerPrefsKey::ReceivedFreeGifTimes, index);
}

void RestartGiftChain(int daysFromToday) {
    const std::vector<int>* first = GlobalConfMgr::Instance().GetCurFreeGiftCfg(0);
    // The wait counts from GetDay and not from the current time, so a first wait of 300 makes gift
    // 0 due 300 seconds into that day.
    ScheduleGift(0, TimeUtils::GetDay(daysFromToday).AddSeconds(first ? (*first)[1] : 0));
}

}  // namespace

void GlobCompontents::InitData() {
    UpdateContinuityLoginDays();
    const std::optional<DateTime> due = SavedTime(PlayerPrefsKey::ReceivedFreeGifTime);
    // A due time of today or later is kept, so starting the game again does not reset the chain.
    if (due && due->Date() < TimeUtils::GetDay(0)) RestartGiftChain(0);
}

void GlobCompontents::UpdateContinuityLoginDays() {
    const DateTime now = TimeUtils::GetCurrentTime();
    // Both times are read before they are overwritten, because the tests below need the old
    // values.
    const std::optional<DateTime> first = SavedTime(PlayerPrefsKey::FirstLoginTime);
    const std::optional<DateTime> last = SavedTime(PlayerPrefsKey::LASTLOGINTIME);
    if (!first) DataUtils::SaveData(PlayerPrefsKey::FirstLoginTime, now.ToString());
    DataUtils::SaveData(PlayerPrefsKey::LASTLOGINTIME, now.ToString());
    // A second call on the same day stops here, so it does not advance Task12 again. With a first
    // login on the 3rd, SecondStay is sent on the 4th and not on the 5th.
    if (last && last->Date() >= now.Date()) return;
    TaskComponent::Instance().TaskComplate(TaskType::Task12, 1, 1);
    if (first && first->Date().AddDays(1) == now.Date()) GuiYinMgr::CollectData(GuiYinAction::SecondStay);
}

int GlobCompontents::GetCurFreeGiftTimes() const {
    return DataUtils::GetIntData(PlayerPrefsKey::ReceivedFreeGifTimes);
}

const std::vector<int>* GlobCompontents::GetCurFreeGiftCfg() const {
    return GlobalConfMgr::Instance().GetCurFreeGiftCfg(GetCurFreeGiftTimes());
}

bool GlobCompontents::CheckDailyGiftState() const {
    const std::optional<DateTime> due = SavedTime(PlayerPrefsKey::ReceivedFreeGifTime);
    // Without a readable due time the gift can be taken at once.
    return !due || TimeUtils::GetCurrentTime() > *due;
}

float GlobCompontents::GetFreeGiftOverTime() const {
    const std::optional<DateTime> due = SavedTime(PlayerPrefsKey::ReceivedFreeGifTime);
    return due ? TimeUtils::GetDifferenceOfSeconds(*due, TimeUtils::GetCurrentTime()) : 0;
}

void GlobCompontents::ReceivedDailyGift() {
    if (!CheckDailyGiftState()) return;
    const std::vector<int>* gift = GetCurFreeGiftCfg();
    if (!gift) return Log::Error("table global, row 1056: there is no gift {}", GetCurFreeGiftTimes());
    const int diamonds = (*gift)[0];
    ItemComponent::Instance().AddItemNum(ItemId::Diamond, diamonds);
    Rewards::Show({ItemId::Diamond}, {diamonds});

    const int index = GetCurFreeGiftTimes() + 1;
    const std::vector<int>* next = GlobalConfMgr::Instance().GetCurFreeGiftCfg(index);
    const DateTime due = TimeUtils::GetCurrentTime().AddSeconds(next ? (*next)[1] : 0);
    // The chain ends with the day. If it is 23:50 and the next wait is 1200 seconds, the gift
    // would fall at 00:10 tomorrow, so gift 0 is scheduled for tomorrow instead; the same happens
    // after the last gift.
    next&& TimeUtils::IsToday(due) ? ScheduleGift(index, due) : RestartGiftChain(1);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::DailyGift);
}

int GlobCompontents::GetTotalConsumRMB() const {
    return DataUtils::GetIntData(PlayerPrefsKey::TotalConsumRMB);
}

void GlobCompontents::SetConsumRMB(int num) {
    DataUtils::SaveData(PlayerPrefsKey::TotalConsumRMB, SumCounts(GetTotalConsumRMB(), num));
}

bool GlobCompontents::HasPay(int time, bool mOrh) const {
    const std::optional<DateTime> paid = SavedTime(PlayerPrefsKey::LASTRECHARGETIME);
    // The end counts too: with a time of 2, a payment at 10:00 holds until 10:02 if mOrh is true
    // and until 12:00 if it is false.
    return paid && TimeUtils::GetCurrentTime() <= (mOrh ? paid->AddMinutes(time) : paid->AddHours(time));
}

bool GlobCompontents::CheckFirstRecharge(int storeId) const {
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::FirstRecharge, storeId) > 0;
}

void GlobCompontents::SetFirstRecharge(int storeId) {
    DataUtils::SaveData(PlayerPrefsKey::FirstRecharge, storeId, 1);
}

bool GlobCompontents::CheckTodayComplate(std::string_view savekey) const {
    return TimeUtils::IsToday(DataUtils::GetStringData(PlayerPrefsKey::TodayComplate, savekey));
}

void GlobCompontents::SaveTodayComplateTime(std::string_view savekey) {
    // The time is stored and not a flag, so the mark lapses by itself when the day changes.
    DataUtils::SaveData(PlayerPrefsKey::TodayComplate, savekey, TimeUtils::GetCurTimeForString());
}

bool GlobCompontents::CheckNotAutoWin(std::string_view winname) const {
    const auto& exceptions = GlobalConfMgr::Instance().NotAutoWinWithLevel();
    const auto levels = exceptions.find(winname);
    return levels != exceptions.end() && Contains(levels->second, LevelCompontents::Instance().curLevel);
}

bool GlobCompontents::CheckCurEixtComplate(std::string_view winname) const {
    return DataUtils::GetIntDataWithParam(PlayerPrefsKey::CurEixtComplate, winname) == 1;
}

void GlobCompontents::SaveCurEixtComplate(std::string_view winname, int status) {
    DataUtils::SaveData(PlayerPrefsKey::CurEixtComplate, winname, status);
}

bool GlobCompontents::CheckUpgradeAutoOpen() {
    if (LevelMgr::Instance().enterMainStatus != EnterMainStatus::AfterLevel) return false;
    if (LevelCompontents::Instance().curLevel > GlobalConfMgr::Instance().GetOpenUpAndLevel(0)) return false;
    if (CheckNotAutoWin(WinName::Upgrade) || CheckCurEixtComplate(WinName::Upgrade)) return false;
    if (!UpgradeCompontents::Instance().HasSomeCouldUp()) return false;
    WindowMgr::Instance().OpenWin(WinName::Upgrade);
    // The mark makes the next check return false until another status is saved.
    SaveCurEixtComplate(WinName::Upgrade, 1);
    return true;
}

bool GlobCompontents::CheckHotelUnlockState() {
    const LevelCompontents& levels = LevelCompontents::Instance();
    const HotelsConf* hotel = levels.CurHotel();
    // Passes only at the first level past the hotel's requirement: for 20, at level 21. A row with
    // the next id must exist as well, so the last hotel opens nothing.
    if (!levels.IsBackFromVictory() || !hotel || levels.curLevel != hotel->requirement + 1) return false;
    if (!HotelsConfMgr::Instance().HasModel(hotel->id + 1)) return false;
    WindowMgr::Instance().OpenWin(WinName::HotelUnlock);
    return true;
}

void GlobCompontents::OpenStoreWin(StorePath path, std::string_view backwin) {
    if (GameStartConfigs::Instance().IsShenHe())
        return UIUtils::ShowPopAlert(path == StorePath::Asked ? kStoreClosedText : kDiamondsShortText);
    WindowBase* store = WindowMgr::Instance().OpenWin(WinName::Store);
    if (store && !backwin.empty()) store->SetHideBackWin(backwin);
    // Reported only for a store that was asked for and has no window to go back to.
    if (backwin.empty() && path == StorePath::Asked)
        DataCollectMgr::Instance().CollectWin(DataCollectKey::SelfOpen, WinName::Store);
}

}  // namespace bellhop
