#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

// The banner that announces a level's target and conditions, hides by itself and lets the level start. Its data says
// whether this is a retry.
class LevelTargetWin final : public WindowBase {
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;

    TimerData hideTimer;
    bool isRetry = false;
    bool showAniEnd = false;
    bool startOwed = false;
};

}  // namespace bellhop
