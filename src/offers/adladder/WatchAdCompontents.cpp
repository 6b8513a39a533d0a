/*
 * Keeps the day's progress on the ladder of video gifts, in memory and in the save. Init builds
 * the steps from the global table, restores the progress and closes a day that ended while the
 * game was not running. From then on FixedUpdate watches for the end of the day and feeds the
 * countdown, while GetReward moves the progress on.
 */
#include "offers/adladder/WatchAdCompontents.h"

#include "core/save/DataUtils.h"
#include "core/tables/GlobalConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/StringUtils.h"
#include "core/util/VUtils.h"
#include "engine/base/Log.h"
#include "progression/rewards/GiftPackConf.h"
#include "progression/rewards/Rewards.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

namespace Key = PlayerPrefsKey;

// In a list of this many gifts the cycle's takes the last place. It follows a list of any other length.
constexpr size_t kFullLadder = 20;

int Cycle() {
    return DataUtils::GetIntData(Key::WatchAdCicleNum, 1);
}

}  // namespace

void WatchAdCompontents::Init() {
    // Bundles that cannot be paid are left out, so the ladder may be shorter than the table's
    // list.
    for (const std::string& id : StringUtils::ConvertStrToStringList(GlobalConfMgr::Instance().GetWatchAdRewardr())) {
        if (const GiftPackConf* gift = Rewards::FindPayable(id)) watchAdRewardConfigs.push_back(gift);
    }
    // Of 20 gifts, 19 stay fixed and the cycle's replaces the last; 12 gifts all stay, and the
    // cycle's becomes the 13th.
    fixedSteps = watchAdRewardConfigs.size() == kFullLadder ? kFullLadder - 1 : watchAdRewardConfigs.size();
    SetLastGift();

    const std::optional<DateTime> saved = DateTime::FromStamp(DataUtils::GetStringData(Key::WATCHADREFRESHTime));
    if (saved) {
        nextRefreshTime = *saved;
        progress = std::max(0, DataUtils::GetIntData(Key::WATCHADPROGRESS));
    }
    // Needs the steps and the saved progress in place, since it compares them to tell whether the
    // last day was finished.
    CheckUpdateProgress();
}

void WatchAdCompontents::SetLastGift() {
    const std::vector<std::string> entries = GlobalConfMgr::Instance().GetWatchAdCycleGifts();
    // The search runs from the back and takes the first entry whose cycle has been reached, so the
    // table must list cycles in rising order. With entries for 1, 3 and 5, cycle 4 gets that of 3.
    // An unpayable bundle falls back to the entry before it; if none fits, the ladder stays as it
    // is.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::vector<std::string_view> parts = Split(*entry, ',');
        const std::optional<int> fromCycle = parts.size() == 2 ? TryParse<int>(parts[0]) : std::nullopt;
        if (!fromCycle) Log::Error("the ad ladder's last gift \"{}\" is not a cycle and a bundle", *entry);
        const GiftPackConf* gift = fromCycle && *fromCycle <= Cycle() ? Rewards::FindPayable(parts[1]) : nullptr;
        if (!gift) continue;
        // Drops the previous cycle's gift, so that repeated calls do not lengthen the ladder.
        watchAdRewardConfigs.resize(fixedSteps);
        return watchAdRewardConfigs.push_back(gift);
    }
}

bool WatchAdCompontents::CheckUpdateProgress() {
    if (nextRefreshTime >= TimeUtils::GetCurrentTime()) return false;
    // Must come before the progress is cleared and before SetLastGift reads the cycle. The test
    // for more than zero keeps an empty ladder from counting as finished.
    if (progress > 0 && progress == StepCount()) DataUtils::SaveData(Key::WatchAdCicleNum, SumCounts(Cycle(), 1));
    SetProgress(0);
    SetLastGift();
    nextRefreshTime = TimeUtils::GetDay(1);
    DataUtils::SaveData(Key::WATCHADREFRESHTime, nextRefreshTime.ToString());
    return true;
}

void WatchAdCompontents::FixedUpdate() {
    const double left = nextRefreshTime.SecondsSince(TimeUtils::GetCurrentTime());
    // The text is set only when the whole second changes, not on every update.
    if (CheckUpdateProgress()) {
        // Refreshing a hidden window would bring it back.
        if (WindowMgr::Instance().HasShow(WinName::Ad)) WindowMgr::Instance().RefreshWin(WinName::Ad);
    } else if (const int seconds = static_cast<int>(left); std::exchange(shownSeconds, seconds) != seconds) {
        refreshTime.SetValue(TimeUtils::ConvertTimeToHHMMSS(static_cast<float>(seconds)));
    }
}

void WatchAdCompontents::SetProgress(int steps) {
    DataUtils::SaveData(Key::WATCHADPROGRESS, progress = steps);
}

const GiftPackConf* WatchAdCompontents::GetWatchAdRewardConfig(int index) const {
    return index >= 0 && index < StepCount() ? watchAdRewardConfigs[index] : nullptr;
}

bool WatchAdCompontents::GetReward() {
    // Progress moves only after a successful payment, so a failed one leaves the same step next.
    if (!Rewards::Pay(GetWatchAdRewardConfig(progress))) return false;
    SetProgress(progress + 1);
    return true;
}

}  // namespace bellhop
