#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

struct GiftPackConf;

// Says that the next hotel has opened, and leads to the hotel wheel. It shows the finished hotel's bundle, which the
// win that opened the next hotel has granted.
class HotelUnlockWin final : public WindowBase {
public:
    // In the frame of a main level's win, so that the bundle is saved with the win, which this window comes long after.
    static void GrantPassGifts();

private:
    void CacheComponent() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void ShowGifts(const GiftPackConf* bundle);
    void JumpHotel();

    const GiftPackConf* curRewardConf = nullptr;
};

}  // namespace bellhop
