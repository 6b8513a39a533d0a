#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

// The come-back challenge: how many of its levels are won, and a button to the next of them or to the gift.
class ComeBackPassLevelWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;

    void OnClickGet();
    void OnClickShowGifts();
};

// The welcome gift. Taking it is the way out.
class ComeBackRewardWin final : public WindowBase {
    void CacheComponent() override;
    void OnHideAniComplate() override;
};

}  // namespace bellhop
