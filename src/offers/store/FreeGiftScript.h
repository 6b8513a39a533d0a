#pragma once

#include "core/timers/TimerMgr.h"

namespace bellhop {

struct StoreConf;

// The store's cell for the day's chain of free diamonds. The first gift is for the taking; each later one follows a
// wait and a video.
class FreeGiftScript final : public Component {
public:
    void SetData(const StoreConf& conf);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateStatus(); }
    void OnDisable() override { timerData.Reset(); }
    void UpdateStatus();
    void SetClaimable(bool claimable);
    void CountDown();
    void OnClickClaim();
    void TakeGift(bool earned);

    TimerData timerData;
    float secondsLeft = 0;
    bool canClaim = false;
};

}  // namespace bellhop
