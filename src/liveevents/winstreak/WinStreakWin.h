#pragma once

#include "engine/animation/Tween.h"
#include "liveevents/EventViews.h"

namespace bellhop {

struct WinStreakConf;

// One box on the streak's bar.
class StreakGiftScript final : public EventView {
public:
    void SetData(int boxIndex, const WinStreakConf& dayRow);

private:
    void OnCreate() override { OnTap("btnGift", {this, &StreakGiftScript::OnClickGift}); }
    void OnDisable() override { StopAnimation(); }
    void OnClickGift();
    void StopAnimation();

    int index = 0;
    const WinStreakConf* row = nullptr;
};

// The day's streak and its boxes. Opened with `true`, after a lost level, it offers to keep the streak, and leads back
// to the hotel view when it closes.
class WinStreakWin final : public EventWin {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnClickClose() override;
    void OnAdBack(bool rewarded) override;
    void SecondsUpdate() override;

    void ShowOffer(bool offered);
    void RefreshBar();
    void OnActivityOpen(const EventArgs& values);
    void OnClickPlay();
    void OnClickPayToKeep();
    void Restore();

    bool afterLoss = false;
    bool offering = false;
    Tween refill;
};

}  // namespace bellhop
