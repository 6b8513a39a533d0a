#pragma once

#include "liveevents/EventViews.h"

namespace bellhop {

// Announces a new league day.
class GatherBeginWin final : public PassingWin {
    void CacheComponent() override;
    void OnShow() override;
    void OnClickClose() override;
};

// The way to the day's ticket, on a panel of its own for each kind of target.
class GatherWin final : public PassingWin {
    void CacheComponent() override;
    void OnShow() override;
    void SecondsUpdate() override;
    void OnClickPlay();

    std::string panel;
};

class GatherRuleWin final : public EventWin {
    void CacheComponent() override;
    void OnShow() override;
};

}  // namespace bellhop
