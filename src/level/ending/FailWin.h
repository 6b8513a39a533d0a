#pragma once

#include "level/hud/LevelTargetCom.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

// Why the level was lost, in a sentence.
std::string FailReasonText();

// A main level is lost for good: try again, leave, or look at the upgrades first.
class FailWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnClickReplay();
    void OnClickClose() override;

    LevelTargetCom levelTargetCom;
};

}  // namespace bellhop
