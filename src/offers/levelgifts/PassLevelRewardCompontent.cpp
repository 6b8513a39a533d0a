/*
 * Works out which group of gifts the current level belongs to and grants one at each fifth level.
 * CurGroup cuts up the hotel's text once per chapter and keeps the result until InitData; progress
 * and grants are derived from it and the current level on each call.
 */
#include "offers/levelgifts/PassLevelRewardCompontent.h"

#include "core/util/StringUtils.h"
#include "engine/base/Log.h"
#include "progression/hotels/HotelsConf.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"

namespace bellhop {

const PassLevelRewardCompontent::Groups::value_type& PassLevelRewardCompontent::CurGroup() {
    static const Groups::value_type kNoGroup;
    const LevelCompontents& levels = LevelCompontents::Instance();
    const auto [entry, added] = hotelPassGift.try_emplace(levels.curChapter);
    Groups& groups = entry->second;
    if (const HotelsConf* hotel = added ? levels.CurHotel() : nullptr) {
        int lastLevel = 0;
        for (const std::string& group : StringUtils::ConvertStrToStringList(hotel->passgifts, '|')) {
            std::vector<std::string> gifts = StringUtils::ConvertStrToStringList(group);
            // The key runs on across the groups: groups of 3 and 4 gifts get the keys 15 and 35.
            lastLevel += kLevelsPerGift * static_cast<int>(gifts.size());
            groups.emplace(lastLevel, std::move(gifts));
        }
    }
    if (!groups.empty() && levels.HotelHasComplate()) return *groups.rbegin();
    // Finds the first group that ends at or after the level, so level 15 is still in the group
    // ending at 15 and level 16 in the next.
    const auto group = groups.lower_bound(levels.TempLevel());
    return group != groups.end() ? *group : kNoGroup;
}

const std::vector<std::string>& PassLevelRewardCompontent::CurProgressGifts() {
    return CurGroup().second;
}

int PassLevelRewardCompontent::CurMaxLevel() {
    return CurGroup().first;
}

int PassLevelRewardCompontent::CurRewardGress() {
    // Level 16 in the group of 20 levels that ends at 35 gives 20 + 16 - 35 - 1 = 0 levels passed.
    return CurMaxLevelNum() + LevelCompontents::Instance().TempLevel() - CurMaxLevel() - 1;
}

void PassLevelRewardCompontent::OnPassLevel() {
    const std::vector<std::string>& gifts = CurProgressGifts();
    if (gifts.empty())
        return Log::Error("table chapter: no group of passgifts covers the level {}",
                          LevelCompontents::Instance().curLevel);
    // The level just won is not counted yet, hence the 1. Winning level 20 in that group makes 5
    // and grants its first gift.
    const int passed = CurRewardGress() + 1;
    if (passed < kLevelsPerGift || passed % kLevelsPerGift != 0) return;
    CurRewardConf = Rewards::FindPayable(gifts[(passed / kLevelsPerGift - 1) % gifts.size()]);
    if (CurRewardConf) Rewards::Grant(CurRewardConf->itemid, CurRewardConf->num);
}

}  // namespace bellhop
