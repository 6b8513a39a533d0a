#pragma once

#include "level/boosters/LevelItem.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

// The pause menu. Boosters that are selected in it take effect when the level goes on.
class FightPauseWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnClickContinue();
    void OnClickExit();

    LevelItems levelItems;
};

// Asks before a main level is given up.
class FightExitWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnClickContinue();
    void OnClickExit();
};

}  // namespace bellhop
