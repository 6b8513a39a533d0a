#pragma once

#include "engine/animation/Tween.h"
#include "liveevents/EventViews.h"
#include "ui/lists/VScrollView.h"

namespace bellhop {

struct Task;

// One achievement, at its current stage. A claim is made a second after the tap, once the reward has floated away.
class AchievementCell final : public WithViews<VScrollCell> {
public:
    void OnShow(int idx) override;

private:
    void CacheComponents() override;
    void ShowReward(const Task& task);
    void OnClickBtnLq();
    void MoveimgRewardIcon();
    void OnReceivedTaskReward(const EventArgs& data);
    void LiftRewardIcon(float share);

    int taskId = 0;
    float starpos = 0;  // the reward icon's height at rest
    Tween lift;
};

// The list of achievements, the claimable ones first.
class AchievementWin final : public EventWin {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnClickClose() override { CloseByPlayer(); }
    void RefreshWin();
};

}  // namespace bellhop
