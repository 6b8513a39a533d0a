/*
 * Pays out each hotel's gold at intervals. The rules come from the global table, and the next due
 * time of a hotel is kept in memory and in the save as a stamp. ReceivedProfit collects for the
 * selected hotel and starts the next wait, while FixedUpdate keeps the countdown text current.
 */
#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/StringUtils.h"
#include "engine/base/Log.h"
#include "host/analytics/DataCollectMgr.h"
#include "progression/features/RedPointCompontents.h"
#include "progression/items/ItemComponent.h"
#include "progression/levels/LevelCompontents.h"

namespace bellhop {

void LevelCompontents::ReadProfitRules() {
    // A rule reads "hotel,gold,hours"; shorter ones are skipped, and a later rule for the same
    // hotel replaces the earlier one.
    for (const auto& rule : StringUtils::ConvertStrToDBKey_ListInt(GlobalConfMgr::Instance().GethotelProfit(), '|')) {
        if (rule.size() >= 3) hotelProfitCf[rule[0]] = {rule[1], rule[2]};
    }
}

void LevelCompontents::InitProfitTime(int hotel) {
    // A hotel without a rule gets no entry in hotelProfitTime. IsReceivedProfit then answers
    // false, which keeps the at() calls behind it from throwing.
    if (!hotelProfitCf.contains(hotel)) return Log::Error("table global, row 1014: hotel {} has no profit", hotel);
    hotelProfitTime[hotel] = DataUtils::GetStringData(PlayerPrefsKey::HOTELPROFITTIME, hotel);
}

std::string LevelCompontents::GetHotelNextProfitTime(int hotel) const {
    const auto entry = hotelProfitTime.find(hotel);
    return entry == hotelProfitTime.end() ? "" : entry->second;
}

bool LevelCompontents::IsReceivedProfit(int hotel) const {
    if (!hotelProfitTime.contains(hotel)) return false;
    // A time that cannot be read would never pass, so it counts as none.
    const std::optional<DateTime> due = DateTime::FromStamp(GetHotelNextProfitTime(hotel));
    return due ? *due < TimeUtils::GetCurrentTime() : IsUnlockChapter(hotel);
}

void LevelCompontents::ReceivedProfit() {
    const int hotel = selectHotelId;
    if (!IsReceivedProfit(hotel)) return;
    ItemComponent::Instance().AddItemNum(ItemId::Gold, hotelProfitCf.at(hotel).gold);
    // The new due time is set before the red point check; until then IsReceivedProfit would still
    // answer true for this hotel.
    UpdateHotelProfitTime(hotel);
    RedPointCompontents::Instance().CheckRedPoinTrigger(RedPointEvt::HotelProfit);
    DataCollectMgr::Instance().CollectCustomize(DataCollectKey::ChangGuiGongNeng, DataCollectKey::JiuDianShouYiLingQu,
                                                std::to_string(hotel));
}

void LevelCompontents::UpdateHotelProfitTime(int hotel) {
    // The wait runs from the moment of collecting: with 4 hours, a profit due at 10:00 and
    // collected at 13:00 is next due at 17:00.
    const std::string next = TimeUtils::GetCurrentTime().AddHours(hotelProfitCf.at(hotel).hours).ToString();
    hotelProfitTime[hotel] = next;
    DataUtils::SaveData(PlayerPrefsKey::HOTELPROFITTIME, hotel, next);
}

void LevelCompontents::FixedUpdate() {
    if (selectHotelId == 0) return;
    const auto rule = hotelProfitCf.find(selectHotelId);
    if (rule == hotelProfitCf.end()) return profitTime.SetValue("");
    const std::optional<DateTime> due = DateTime::FromStamp(GetHotelNextProfitTime(selectHotelId));
    // Without a readable time the wait counts as 0, so the amount is shown, even for a hotel that
    // is still locked.
    const float seconds = due ? TimeUtils::GetDifferenceOfSeconds(*due, TimeUtils::GetCurrentTime()) : 0;
    profitTime.SetValue(seconds > 0 ? TimeUtils::ConvertTimeToHHMMSS(seconds) : std::to_string(rule->second.gold));
}

}  // namespace bellhop
