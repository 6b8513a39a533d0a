/*
 * Fills the row types of the hotel tables from their cells and resolves what a row refers to. Food
 * orders are split while a level row is read, whereas its guests are looked up through
 * HotelConfigHepler on first request. Installation texts are localized at each call.
 */
#include "progression/hotels/HotelRows.h"

#include <algorithm>

#include "core/tables/StringConfMgr.h"
#include "core/tables/TableParser.h"
#include "core/util/StringUtils.h"
#include "engine/base/Log.h"
#include "progression/hotels/HotelConfigHepler.h"

namespace bellhop {

void GuestOrderConf::SetProperty(Cells& cells) {
    cells.Read(id, roomId, path, totalOrder, appearDelay, selfneed, selfneedinterval);
}

void LevelConf::SetProperty(Cells& cells) {
    cells.Read(id, number, limitTime, conditions, target, targetNum, orderInterval, mode, customersid, needfood,
               recommenditem, spur, reward);
    // Each part between bars becomes one entry of foodOrders, holding that part's food ids.
    for (std::vector<int>& foods : StringUtils::ConvertStrToDBKey_ListInt(needfood, '|'))
        foodOrders.push_back({std::move(foods)});
}

const std::vector<const GuestOrderConf*>& LevelConf::GuestOrderDatas() const {
    // An empty list counts as an answer too, so bad guest ids are logged once per row and not at
    // every call.
    if (guests) return *guests;
    guests.emplace();
    const auto& rows = HotelConfigHepler::Instance().GetHotelGuestOrderConfs(HotelOf(id));
    for (const std::string& guestId : customersid) {
        // Of two rows with one id, the later counts.
        const auto row = std::ranges::find(rows.rbegin(), rows.rend(), guestId, &GuestOrderConf::id);
        if (row == rows.rend() || row->path.empty()) {
            Log::Error("level {}: the guest {} has no row, or no path", id, guestId);
        } else {
            // Points into the helper's cached guest table, which is not changed after loading. A
            // guest named twice in customersid is listed twice.
            guests->push_back(&*row);
        }
    }
    return *guests;
}

void HotelInstallationConf::SetProperty(Cells& cells) {
    cells.Read(id, name, upgradeGem, upgradePrices, checkInRewards, checkOutRewards, golds, upgradeDuration, unlock,
               workTimes, count, ordersWaitTime, res, itemlog, belong, sceneDialog, installationType, maxLv);
}

std::string HotelInstallationConf::Name() const {
    return Localized(name);
}

std::string HotelInstallationConf::Itemlog() const {
    return Localized(itemlog);
}

void NeedConf::SetProperty(Cells& cells) {
    cells.Read(id, foods);
}

void InstallationRecommend::SetProperty(Cells& cells) {
    cells.Read(id, lv, order);
}

}  // namespace bellhop
