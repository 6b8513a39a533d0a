#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

class GetGiftItemScript;
class SpineAniHandle;

// Unwraps the level gift that was granted last; the window's data is true for a small one. When it closes, the items
// fly to their places on the main screen.
class PassLevelRewardWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;

    void ShowLater(std::string_view button, float seconds);
    void OnClickOk();

    Ref<SpineAniHandle> objGift;
    Ref<Object> objItem;
    std::vector<Ref<GetGiftItemScript>> items;
};

}  // namespace bellhop
