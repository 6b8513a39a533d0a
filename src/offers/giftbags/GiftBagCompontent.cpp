/*
 * Runs the limited offers: when each unlocks, how long it is on sale, when it returns and what
 * follows a purchase. Offers unlock at start-up, after a level, or after a purchase that met their
 * precondition. The save keeps, by offer name, an unlock mark, a bought mark and an end, which is
 * either a date or a number of online seconds. Online seconds also live in a map that one shared
 * timer counts down. CheckGiftBagOpenStatus brings all this together, and asking it may itself
 * start a new sale period.
 */
#include "offers/giftbags/GiftBagCompontent.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "engine/base/Log.h"
#include "offers/store/StoreConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "ui/windows/WinName.h"

namespace bellhop {
namespace {

namespace Key = PlayerPrefsKey;

const std::vector<UserPayConf>& AllOffers() {
    return UserPayConfMgr::Instance().GetAllModel();
}

// A date, or the online seconds left.
std::string GetGiftBagEndTime(const std::string& name) {
    return DataUtils::GetStringData(Key::GiftBagEndTime, name);
}

void SaveEndTime(const std::string& name, std::string_view text) {
    DataUtils::SaveData(Key::GiftBagEndTime, name, text);
}

bool HasDates(const UserPayConf& conf) {
    return conf.triggertime.size() == 2;
}

}  // namespace

void GiftBagCompontent::InitData() {
    EvtManager::Instance().AddListener(EvtName::OnPayEnd, {this, &GiftBagCompontent::OnPayEnd});
    openOrder = GlobalConfMgr::Instance().GetGiftBagOpenOrder();
    intervalFailNum = GlobalConfMgr::Instance().GetGiftBagFailInterval();
    nextOrderIndex = DataUtils::GetIntData(Key::GiftBagOpenIndex, kPassTurn);
    curGiftGroupIndex = DataUtils::GetIntData(Key::GiftBagGroupId, 1);

    for (const UserPayConf& conf : AllOffers()) {
        if (!conf.IsInActiveVariant()) continue;
        // Three cases: a locked offer may unlock, an online countdown resumes where it was saved,
        // and an offer whose time condition is met now gets a fresh sale period.
        if (!CheckGiftBagUnLockStatus(conf.name)) {
            if (CheckCanUnLock(conf)) Unlock(conf);
        } else if (conf.CountsOnlineTime()) {
            const int seconds = TryParse<int>(GetGiftBagEndTime(conf.name)).value_or(0);
            // Nothing is resumed for a missing, unreadable or used-up countdown, and one that is
            // already in the map is not overwritten.
            if (seconds > 0 && onlinetime.emplace(conf.name, seconds).second) AddOnLineTimer();
        } else if (CheckTimeConditionTrigger(conf) == TimeCondition::Met) {
            SetEndTime(conf);
        }
    }
}

void GiftBagCompontent::OnLeaveFight() {
    newGiftId = 0;
    showGold = false;
    const LevelCompontents& levels = LevelCompontents::Instance();
    // A win has already moved the current level on.
    const int played = levels.curLevel - (levels.isVictory ? 1 : 0);
    for (const UserPayConf& conf : AllOffers()) {
        // Only offers of the level just played count here, and the unlock mark keeps an offer from
        // being announced twice.
        if (!conf.IsInActiveVariant() || conf.level != played || CheckGiftBagUnLockStatus(conf.name)) continue;
        if (!MayUnlock(conf) || !Unlock(conf)) continue;
        // When several offers unlock at once, this keeps the last of them, while the saved list
        // collects all: "3" becomes "3,7".
        newGiftId = conf.key();
        const std::string earlier = DataUtils::GetStringData(Key::GiftBagNewOpenIds);
        DataUtils::SaveData(Key::GiftBagNewOpenIds, Format("{}{}{}", earlier, earlier.empty() ? "" : ",", newGiftId));
    }
}

bool GiftBagCompontent::CheckGiftBagUnLockStatus(const std::string& name) {
    // The presence of the key is the mark; its value is not read.
    return DataUtils::HasKey(Key::GiftBagUnLockStatus, name);
}

void GiftBagCompontent::SetGiftBagUnLockStatus(const std::string& name) {
    DataUtils::SaveData(Key::GiftBagUnLockStatus, name, 1);
}

// Two entries are a span of dates, a single number is the hours of absence needed, and anything
// else is no condition. The difference between None and NotMet matters: an offer without a
// condition may unlock, but InitData does not renew its period.
GiftBagCompontent::TimeCondition GiftBagCompontent::CheckTimeConditionTrigger(const UserPayConf& conf) {
    const DateTime now = TimeUtils::GetCurrentTime();
    // An unreadable or missing date becomes the present moment. The strict comparisons then fail,
    // so the condition is not met.
    const auto dateOf = [now](std::string_view text) { return DateTime::FromStamp(text).value_or(now); };
    const auto answer = [](bool met) { return met ? TimeCondition::Met : TimeCondition::NotMet; };
    if (HasDates(conf)) return answer(now > dateOf(conf.triggertime[0]) && now < dateOf(conf.triggertime[1]));
    const std::optional<int> hours = conf.triggertime.size() == 1 ? TryParse<int>(conf.triggertime[0]) : std::nullopt;
    if (!hours) return TimeCondition::None;
    return answer(now > dateOf(DataUtils::GetStringData(Key::LastOfflineTime)).AddHours(*hours));
}

bool GiftBagCompontent::CheckPrecd(const UserPayConf& conf) const {
    if (conf.preconditions <= 0) return true;
    const UserPayConf* needed = UserPayConfMgr::Instance().GetModel(conf.preconditions);
    // A precondition that is not in the table blocks the offer, and so does one with repeatbuy,
    // which never counts as bought.
    return needed && CheckGiftBagBuyStatus(*needed);
}

bool GiftBagCompontent::MayUnlock(const UserPayConf& conf) const {
    return CheckPrecd(conf) && CheckTimeConditionTrigger(conf) != TimeCondition::NotMet;
}

// Start-up catches up with every level that lies behind the player.
bool GiftBagCompontent::CheckCanUnLock(const UserPayConf& conf) const {
    return conf.level < LevelCompontents::Instance().curLevel && MayUnlock(conf);
}

// False when the offer is not for this player, and counts as bought instead.
bool GiftBagCompontent::Unlock(const UserPayConf& conf) {
    // Marked even for a player who is passed over, so that the offer is not considered again.
    SetGiftBagUnLockStatus(conf.name);
    // An offer with haspay is for players who have spent nothing so far.
    const bool passedOver = conf.haspay && GlobCompontents::Instance().GetTotalConsumRMB() > 0;
    passedOver ? SetBuyStatus(conf) : SetEndTime(conf);
    return !passedOver;
}

bool GiftBagCompontent::CheckGiftBagBuyStatus(const UserPayConf& conf) const {
    return !conf.repeatbuy && DataUtils::HasKey(Key::GiftBagBuyStatus, conf.name);
}

void GiftBagCompontent::SetBuyStatus(const UserPayConf& conf) {
    // A repeatable offer is not closed by its bought mark, so its sale period is ended instead.
    // Online time drops to zero; a clock time is set one minute back. With a relivetime of 30, the
    // offer can thus return 29 minutes after the purchase.
    if (conf.repeatbuy && conf.CountsOnlineTime()) {
        onlinetime.erase(conf.name);
        SaveEndTime(conf.name, "0");
    } else if (conf.repeatbuy) {
        SaveEndTime(conf.name, TimeUtils::GetCurrentTime().AddMinutes(-1).ToString());
    }
    DataUtils::SaveData(Key::GiftBagBuyStatus, conf.name, 1);
}

// Starts a sale period.
void GiftBagCompontent::SetEndTime(const UserPayConf& conf) {
    if (HasDates(conf)) {
        SaveEndTime(conf.name, conf.triggertime[1]);
    } else if (conf.CountsOnlineTime()) {
        // The map and the save get the same number: a livetime of 30 minutes gives 1800 seconds.
        SaveEndTime(conf.name, std::to_string(onlinetime[conf.name] = conf.livetime * 60));
        AddOnLineTimer();
    } else {
        SaveEndTime(conf.name, TimeUtils::GetCurrentTime().AddMinutes(conf.livetime).ToString());
    }
}

// More than a question: when a new period is due, it is started and saved here. A livetime of 0
// means no time limit, and an online countdown is open while seconds remain.
bool GiftBagCompontent::CheckGiftBagOpenTime(const UserPayConf& conf) {
    if (conf.livetime == 0) return true;
    if (conf.CountsOnlineTime()) return GetGiftBagOverTime(conf) > 0;
    if (const std::string saved = GetGiftBagEndTime(conf.name); saved.empty()) {
        if (CheckTimeConditionTrigger(conf) == TimeCondition::NotMet) return false;
    } else {
        const DateTime end = TimeUtils::StringToDateTime(saved);
        const DateTime now = TimeUtils::GetCurrentTime();
        if (end > now) return true;
        // Say a sale ended at 12:00 and relivetime is 60. The offer stays closed until 13:00, and
        // the first check from then on opens it again. Without a relivetime it does not return.
        if (conf.relivetime <= 0 || end.AddMinutes(conf.relivetime) > now) return false;
        // Once the last date has passed, a new period would end before it began.
        if (HasDates(conf) && DateTime::FromStamp(conf.triggertime[1]).value_or(now) <= now) return false;
    }
    SetEndTime(conf);
    return true;
}

bool GiftBagCompontent::CheckGiftBagOpenStatus(int id) {
    if (GameStartConfigs::Instance().IsShenHe()) return false;
    const UserPayConf* conf = UserPayConfMgr::Instance().GetModel(id);
    // The time check comes last because it may start a period, which must not happen for an offer
    // that is locked, bought or still waiting for its precondition.
    return conf && CheckGiftBagUnLockStatus(conf->name) && !CheckGiftBagBuyStatus(*conf) && CheckPrecd(*conf) &&
           CheckGiftBagOpenTime(*conf);
}

int GiftBagCompontent::GetGiftBagOverTime(const UserPayConf& conf) const {
    if (conf.CountsOnlineTime()) return onlinetime.contains(conf.name) ? onlinetime.at(conf.name) : 0;
    const std::string end = GetGiftBagEndTime(conf.name);
    if (end.empty()) return 0;
    const double seconds = TimeUtils::StringToDateTime(end).SecondsSince(TimeUtils::GetCurrentTime());
    // Less than one second left, or an end in the past, gives -1, while 0 means that no end is
    // saved. The upper bound keeps a far date within the range of int.
    return seconds >= 1 ? static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max())) : -1;
}

void GiftBagCompontent::AddOnLineTimer() {
    // One timer serves all countdowns, so a second offer just joins the one that is running.
    if (timerData) return;
    timerData = TimerMgr::Instance().AddLoopTimer(1, {this, &GiftBagCompontent::UpdateOnlineTime}, false,
                                                  TimerMgr::kEndless, false);
}

void GiftBagCompontent::UpdateOnlineTime() {
    const bool saveDue = --onlinetimeSaveInterval <= 0;
    if (saveDue) onlinetimeSaveInterval = kOnlineSaveTicks;
    bool running = false;
    for (auto& [name, seconds] : onlinetime) {
        if (seconds <= 0) continue;
        // Saving on every tick would be wasteful, so a countdown is written once per interval and
        // at once when it reaches zero. If the game is killed, the ticks since the last save are
        // not counted.
        if (--seconds == 0 || saveDue) SaveEndTime(name, std::to_string(seconds));
        running |= seconds > 0;
    }
    // With nothing left to count the timer is let go; the next online offer starts it again.
    if (!running) timerData.Reset();
}

const GiftPackConf* GiftBagCompontent::PairBonus() {
    const std::string& id = GlobalConfMgr::Instance().GetGiftBagPairBonus();
    const GiftPackConf* bonus = GiftPackConfMgr::Instance().GetModel(id);
    if (!bonus) Log::Error("the bonus for a pair of offers, {}, is not in the table giftpack", id);
    return bonus;
}

void GiftBagCompontent::OnPayEnd(const EventArgs& values) {
    // The first value tells whether the payment succeeded, the second is the store id. Purchases
    // that belong to no offer are ignored below.
    if (!values.Get<bool>(0)) return;
    const auto offer = std::ranges::find(AllOffers(), values.Get<int>(1), &UserPayConf::storeid);
    const StoreConf* goods = offer != AllOffers().end() ? StoreConfMgr::Instance().GetModel(offer->storeid) : nullptr;
    if (!goods) return;
    // Must precede the two steps that follow: unlocking checks preconditions against this mark,
    // and the event's listeners should find the offer bought.
    SetBuyStatus(*offer);
    // It may have been the precondition of an offer of the last level.
    OnLeaveFight();

    std::vector<int> ids = goods->itemId;
    std::vector<int> counts = goods->num;
    const UserPayConf* brother = offer->brother > 0 ? UserPayConfMgr::Instance().GetModel(offer->brother) : nullptr;
    // The bonus is due when the other offer of the pair had been bought before. If the bonus is
    // missing from its table, the purchase goes on without it.
    if (const GiftPackConf* bonus = brother && CheckGiftBagBuyStatus(*brother) ? PairBonus() : nullptr) {
        Rewards::Grant(bonus->itemid, bonus->num);
        // Ids and counts are matched by position, so the bonus goes to the front of both lists.
        // These are copies, which leaves the store's table unchanged.
        ids.insert(ids.begin(), bonus->itemid.begin(), bonus->itemid.end());
        counts.insert(counts.begin(), bonus->num.begin(), bonus->num.end());
    }
    Rewards::Show(ids, counts, {}, WinName::DisplayItem);
    EvtManager::Instance().DispatchEvent(EvtName::OnBuyGiftBag);
}

}  // namespace bellhop
