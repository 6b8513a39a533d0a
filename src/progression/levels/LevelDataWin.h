#pragma once

#include "level/boosters/LevelItem.h"
#include "level/hud/LevelTargetCom.h"
#include "ui/controls/LoadedChild.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

// Gives a window that comes before the current level its title, and its normal or its hard look.
void ShowLevelHeading(const Object& content, int number);

// The popup before a main level: its target and conditions, the boosters to take along, and Play. Past the end of a
// hotel's track there is no level, and it does not show.
class LevelDataWin final : public WindowBase {
    bool CanShow() const override;
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;
    void OnClickPlay();

    LevelTargetCom levelTargetCom;
    LevelItems levelItems;
    LoadedChild savingPotObj;
    LoadedChild winStreakTip;
};

}  // namespace bellhop
