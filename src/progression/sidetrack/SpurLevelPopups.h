#pragma once

#include "level/boosters/LevelItem.h"
#include "level/hud/LevelTargetCom.h"
#include "ui/windows/WindowBase.h"

// The dialogs of the side track. Starting a side level books its step back in advance, so the two that show during a
// level go by the level being played, and not by the track's current one.
namespace bellhop {

// Before a side level: its target, the boosters, and what a loss would cost.
class SpurLevelStartWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnClickPlay();

    LevelTargetCom levelTargetCom;
    LevelItems levelItems;
};

// Sells one ticket, for diamonds or for an ad.
class SpurLevelTicketWin final : public WindowBase {
    void CacheComponent() override;
    void OnHideAniComplate() override;
    void OnAdBack(bool rewarded) override;
    void OnClickShop();
    void OnClickFree();
};

// A side level is lost. An ad spares the player the step back.
class SpurLevelFailWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnAdBack(bool rewarded) override;
    void OnClickAd();
    void OnClickCloseRePlay();

    LevelTargetCom levelTargetCom;
};

// Asks whether to give a running side level up.
class SpurLevelExitWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnClickContinue();
    void OnClickExit();
};

}  // namespace bellhop
