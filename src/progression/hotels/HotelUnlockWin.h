#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

struct GiftPackConf;

// Says that the next hotel has opened, and leads to the hotel wheel. Showing it grants the finished hotel's bundle.
class HotelUnlockWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void SetItemData(std::string_view bundleKey);
    void JumpHotel();

    const GiftPackConf* curRewardConf = nullptr;
};

}  // namespace bellhop
