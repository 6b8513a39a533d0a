#include "progression/sidetrack/SpurReward.h"

#include <utility>

#include "core/save/DataUtils.h"
#include "engine/base/Log.h"
#include "progression/hotels/HotelConfigHepler.h"
#include "progression/levels/LevelCompontents.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"

namespace bellhop::SpurReward {
namespace {

// The side level whose reward is owed; absent when none is.
constexpr std::string_view kOwedKey = "spurrewardowed";

}  // namespace

const GiftPackConf* Of(int level) {
    const LevelConf* row = HotelConfigHepler::Instance().GetLevelConf(level);
    return row && !row->reward.empty() ? GiftPackConfMgr::Instance().GetModel(row->reward) : nullptr;
}

void OweForWin() {
    const LevelCompontents& levels = LevelCompontents::Instance();
    if (!levels.canRecevedSpurReward) return;
    // The win has moved the track on already.
    const int won = levels.curSpurlevel - 1;
    const GiftPackConf* pack = Of(won);
    if (!pack || pack->itemid.empty()) return;
    // A reward that the wheel never came to show is not lost to the next one.
    Grant();
    DataUtils::LocalSaveIntData(kOwedKey, won);
}

void Grant() {
    if (!DataUtils::HasKey(kOwedKey)) return;
    const int level = DataUtils::GetIntData(kOwedKey);
    DataUtils::DelayKey(kOwedKey);
    const GiftPackConf* pack = Of(level);
    if (!pack) return Log::Error("the side level {} owes a reward that the tables no longer hold", level);
    // Its gold is that of the level's hotel, which a new start need not be in.
    LevelCompontents& levels = LevelCompontents::Instance();
    const int hotel = std::exchange(levels.curChapter, HotelOf(level));
    Rewards::Grant(pack->itemid, pack->num);
    levels.curChapter = hotel;
}

}  // namespace bellhop::SpurReward
