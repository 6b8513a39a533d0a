#pragma once

#include "liveevents/EventViews.h"

namespace bellhop {

// One of the day's three tasks.
class TodayTaskNode final : public EventView {
public:
    void SetData(int slot);
    // Turns the card over to its finished side.
    void PlayAni();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickGet();
    void OnClickRefresh();
    void Refresh(const EventArgs& values);

    int index = 0;
};

// One step of the weekly chain.
class TodayTaskWeekNode final : public EventView {
public:
    // Gifts of several items take turns between two pictures, which is what `redicon` keeps track of.
    void SetData(int date, bool& redicon);
    // Fills the step's bar up to the tasks claimed; when that is all of them, the step's gift is shown.
    void PlayProgressAni();

private:
    void OnCreate() override { OnTap("rewardBtn", {this, &TodayTaskWeekNode::ShowRewardEvent}); }
    void Update() override;
    void OnDisable() override;
    void ShowRewardEvent();

    const GiftPackConf* giftPackConf = nullptr;
    float nextFill = 0;
};

// Puts the reward popup in the place of the task window. The third claim has granted the gift already.
void ShowWeekGift(const GiftPackConf* gift);

}  // namespace bellhop
