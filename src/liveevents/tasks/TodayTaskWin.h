#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "liveevents/EventViews.h"
#include "liveevents/tasks/TaskComponent.h"
#include "ui/controls/LoadedChild.h"

namespace bellhop {

// The day's three tasks over the weekly chain of gifts. It closes by itself at midnight.
class TodayTaskWin final : public EventWin {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnClickClose() override { CloseByPlayer(); }
    void SecondsUpdate() override;

    static void Hint();
    void ShowTasksLeft();
    void UpdateTaskData();
    void UpdateNode(int slot);
    void UpdateChain();
    void OnRecved(const EventArgs& data);
    void PlayAni(Object* icons, Vec2 from, Vec2 target);
    // The window may have been closed, and even freed, before the icons land.
    static void OnGoldAniEnd(Ref<TodayTaskWin> window, int day);

    std::array<LoadedChild, TaskComponent::kDailyTasks> todayTaskNodes;
    LoadedChild objWeekNodes;
    int curDay = 0;  // the chain's step as the window was shown; the third claim moves the chain past it
    Tween aniSequence;
};

// Swaps a task for another, for an ad. Its data: the slot.
class TodayTaskRefreshWin final : public EventWin {
    void CacheComponent() override;
    void OnShow() override;
    void WatchEvent();
    void OnRefreshEnd(bool rewarded);

    int refreshIndex = 0;
};

class TodayTaskHintWin final : public PassingWin {
    void CacheComponent() override;
};

}  // namespace bellhop
