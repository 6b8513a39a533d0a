#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/events/VProperty.h"
#include "engine/platform/DateTime.h"

namespace bellhop {

struct GiftPackConf;

// The day's ladder of gifts, one for each video watched. It starts again at midnight. Every day on which it was
// finished raises the cycle number, which picks the gift of the last step.
class WatchAdCompontents final : public Singleton<WatchAdCompontents> {
public:
    int StepCount() const { return static_cast<int>(watchAdRewardConfigs.size()); }
    int CurProgress() const { return progress; }  // the steps taken today
    // Null outside the ladder.
    const GiftPackConf* GetWatchAdRewardConfig(int index) const;
    // Pays the next step; false when there is none.
    bool GetReward();
    void FixedUpdate() override;

    VProperty<std::string> refreshTime;  // the countdown to midnight

private:
    void Init() override;
    void SetProgress(int steps);
    void SetLastGift();
    // Starts a new day when midnight has passed, and says whether it did.
    bool CheckUpdateProgress();

    std::vector<const GiftPackConf*> watchAdRewardConfigs;
    size_t fixedSteps = 0;  // those in front of the cycle's gift
    int progress = 0;
    DateTime nextRefreshTime;
    int shownSeconds = -1;
};

}  // namespace bellhop
