/*
 * Holds stateless helpers for the live events: time left, inclusive random numbers, table look-ups
 * that log a missing row, a test for an undisturbed main screen, and the merging of gift packs.
 */
#include "liveevents/EventSupport.h"

#include <algorithm>

#include "core/timers/TimeUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "offers/store/StoreConf.h"
#include "progression/rewards/GiftPackConf.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

double SecondsUntil(std::string_view stamp) {
    const std::optional<DateTime> time = DateTime::FromStamp(stamp);
    return time ? time->SecondsSince(TimeUtils::GetCurrentTime()) : 0;
}

int RandomBetween(int least, int most) {
    // The upper end of Range is exclusive, hence the 1: for 1 to 3 it is asked for 1 to 4.
    return Random::Range(least, most + 1);
}

int PriceOf(int storeId) {
    const StoreConf* row = StoreConfMgr::Instance().GetModel(storeId);
    if (!row) Log::Error("table store has no row {}", storeId);
    return row ? row->price : 0;
}

const GiftPackConf* FindGift(std::string_view key) {
    const GiftPackConf* gift = GiftPackConfMgr::Instance().GetModel(key);
    if (!gift) Log::Error("table giftpack has no row {}", key);
    return gift;
}

bool MainScreenIsIdle() {
    const WindowMgr& windows = WindowMgr::Instance();
    return !GuideCompontent::Instance().Guideing() && windows.HasShow(WinName::Main) && !windows.PopPanelHasChildShow();
}

void MergedGifts::Add(const GiftPackConf* gift) {
    for (size_t i = 0; gift && i < gift->itemid.size(); ++i) {
        // Both lists share their positions. With ids 5, 7 and counts 1, 2, adding three of 7 and
        // one of 9 gives 5, 7, 9 and 1, 5, 1.
        const size_t place = std::ranges::find(ids, gift->itemid[i]) - ids.begin();
        if (place == ids.size()) {
            ids.push_back(gift->itemid[i]);
            counts.push_back(0);
        }
        counts[place] += gift->num[i];
    }
}

}  // namespace bellhop
