#pragma once

#include <string>

#include "core/Singleton.h"
#include "core/timers/TimerMgr.h"

namespace bellhop {

// Rewarded videos. It asks the host for one, covers the screen until the host reacts, and tells the caller whether
// the reward was earned.
class AdMgr final : public Singleton<AdMgr> {
public:
    static constexpr float IntervalTime = 5;

    // The callback runs at most once: inside this call when ads are off or the channel is the local one, and never
    // for a request that follows another too soon or that the host leaves unanswered. `wacthPath` names the place in
    // analytics.
    void ShowRewardAd(Callback<bool> callback, std::string wacthPath);
    void ShowPopAd();

    // What the host reports.
    void OnRewardResult(bool result);
    void OnCloseReward();
    void OnShowReward() { CloseAdWin(); }
    void OnLoadReward() { CloseAdWin(); }
    void OnSkipReward();

    const std::string& AdId() const { return adId; }
    bool IsAdShowing() const { return adShowing; }

    bool Open = true;  // false: rewards come without a video

private:
    void Init() override;
    void CloseAdWin();
    void ChangeAdStatus() { cd = false; }

    Callback<bool> rewardCallBack;
    std::string curWacthPath;
    std::string adId;
    TimerData intervalTimer;
    bool cd = false;
    bool adShowing = false;
};

}  // namespace bellhop
