#pragma once

#include "engine/animation/Tween.h"
#include "liveevents/EventViews.h"

namespace bellhop {

// The ladder of tiers. It leads on to the board, unless that is its `parentWin`.
class LeagueMatchWin final : public PassingWin {
    void CacheComponent() override;
    void OnShow() override;
    void OnClickClose() override;
    void SecondsUpdate() override;
};

class LeagueRankRuleWin final : public PassingWin {
    void CacheComponent() override;
    void OnClickClose() override { GoTo(WinName::LeagueMatch); }
};

// The end of a day: the ladder slides from the old tier to the new one.
class LeagueEndWin final : public PassingWin {
    void CacheComponent() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    float HeightOf(int tier) const;

    Ref<Object> tranIconsRoot;
    Tween slide;
};

}  // namespace bellhop
