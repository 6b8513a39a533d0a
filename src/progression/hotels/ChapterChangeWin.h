#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

// The curtain behind which one hotel's scene gives way to another's. It lifts once it is fully drawn and the scene has
// loaded. Its data says which window opens then: "maintospur", "spurtomain" or "ChapterWin".
class ChapterChangeWin final : public WindowBase {
public:
    void Init(std::string_view name, Object* panel) override;

private:
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnLevelLoaded();
    void LiftWhenReady();

    std::string fromWin;
    bool levelloaded = false;
    bool showAniEnd = false;
};

}  // namespace bellhop
