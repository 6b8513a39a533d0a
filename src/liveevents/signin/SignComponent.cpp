/*
 * Keeps the daily sign-in: how many there have been, the day reached in the cycle, and whether
 * today's is taken. InitData restores this from the save and must run first, since the other
 * methods rely on the grouped table rows and the saved day. UpdateSignData then takes a sign-in,
 * saves it, announces it with SignSuccess and pays through GetReward. The set of rewards follows
 * from the total count, the place within it from the cycle day.
 */
#include "liveevents/signin/SignComponent.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/timers/TimeUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "progression/features/FunctionOpenCompontents.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/Rewards.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr int kLastSet = 3;

}  // namespace

void SignComponent::InitData() {
    signConfs.clear();
    for (const SignConf& row : SignConfMgr::Instance().GetAllModel()) signConfs[row.type].push_back(&row);

    // The two keys are stored under each other's names.
    signDays = std::max(0, DataUtils::GetIntData(PlayerPrefsKey::SIGNCOUNT));
    lastSignDay = DataUtils::GetIntData(PlayerPrefsKey::SIGNDAYS);
    if (lastSignDay < 0 || lastSignDay > SignConf::kCycle) {
        Log::Error("the saved sign-in day {} does not exist", lastSignDay);
        // The count stands in for the lost day: after 10 sign-ins it gives 3. After 14 it gives 0,
        // from which NextSignDay() goes to 1 just as it does from 7.
        lastSignDay = signDays % SignConf::kCycle;
    }
    // A player who has never signed in keeps the earliest date, so that leaving a level does not use up their day.
    const std::string savedTime = DataUtils::GetStringData(PlayerPrefsKey::SIGNTIME);
    lastSignDate = savedTime.empty() ? DateTime() : TimeUtils::StringToDateTime(savedTime);
    UpdateSignStatus();
}

void SignComponent::UpdateSignStatus() {
    todayIsSign = TimeUtils::IsToday(lastSignDate);
}

bool SignComponent::ShowSignWin() {
    if (todayIsSign || !FunctionOpenCompontents::Instance().CheckFunctiongIsOpen(FunctionOpenType::SIGN) ||
        GlobCompontents::Instance().CheckNotAutoWin(WinName::Sign))
        return false;
    WindowMgr::Instance().OpenWin(WinName::Sign);
    return true;
}

const SignConf* SignComponent::GetSignConfByIndex(int idx) const {
    // Today's sign-in is left out of the count, so that the set does not change right after the
    // seventh day is taken. Counts of 0 to 6 give set 1, 7 to 13 set 2, and 14 or more set 3.
    const int before = signDays - (todayIsSign ? 1 : 0);
    const auto set = signConfs.find(std::clamp(before / SignConf::kCycle + 1, 1, kLastSet));
    return EntryOf(set != signConfs.end() ? set->second : std::vector<const SignConf*>(), idx, "a set of table sign");
}

void SignComponent::UpdateSignData() {
    // The row is looked up before anything changes, so a gap in the table costs the player no day.
    // GetReward relies on this check, as it uses the row without testing it.
    if (todayIsSign || !GetSignConfByIndex(NextSignDay() - 1)) return;
    ++signDays;
    lastSignDay = NextSignDay();
    DataCollectMgr::Instance().CollectCustomize(DataCollectKey::ChangGuiGongNeng, DataCollectKey::QianDao,
                                                std::to_string(lastSignDay));
    lastSignDate = TimeUtils::GetCurrentTime();
    DataUtils::SaveData(PlayerPrefsKey::SIGNCOUNT, signDays);
    DataUtils::SaveData(PlayerPrefsKey::SIGNDAYS, lastSignDay);
    DataUtils::SaveData(PlayerPrefsKey::SIGNTIME, TimeUtils::DateTimeToString(lastSignDate));
    // Must be set before GetReward. With 7 sign-ins behind, the eighth raises signDays to 8, and
    // this flag brings the count back to 7, so the row paid is the one checked above.
    todayIsSign = true;
    EvtManager::Instance().DispatchEvent(EvtName::SignSuccess);
    GetReward();
}

void SignComponent::GetReward() {
    const SignConf* row = GetSignConfByIndex(lastSignDay - 1);
    Rewards::Grant(row->itemid, row->num);
    Rewards::Show(row->itemid, row->num, nullptr, WinName::Sign);
}

SignState SignComponent::CheckSignState(int cfId) const {
    const int day = SignConf::DayOf(cfId);
    // Signed today on day 3, days 1 to 3 are Signed and the rest NoSign. The next morning day 4
    // becomes CanSign. After day 7 the next day is 1, so the whole row starts afresh.
    if (todayIsSign) return day <= lastSignDay ? SignState::Signed : SignState::NoSign;
    return day == NextSignDay() ? SignState::CanSign : day < NextSignDay() ? SignState::Signed : SignState::NoSign;
}

}  // namespace bellhop
