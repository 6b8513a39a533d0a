#pragma once

#include "liveevents/EventViews.h"
#include "ui/controls/LoadedChild.h"

namespace bellhop {

// The pot and its content. Its button leads to a level until there is enough to buy.
class SavingPotWin final : public EventWin {
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnClickClose() override { CloseByPlayer(); }
    void SecondsUpdate() override;
    void OnClickBuy();
    void OnPayEnd(const EventArgs& values);

    LoadedChild goldenPig;
    bool awaitsPayment = false;
};

// How the pot works, and how long it stays.
class SavingPotPopWin final : public PassingWin {
    void CacheComponent() override { HookClose("closeBtn"); }
    void OnShow() override;
    void SecondsUpdate() override;
};

// Introduces the pot with its first diamonds, and closes by itself.
class SavingPotGetDiamondWin final : public PassingWin {
    void OnShow() override;
    void OnHideAniComplate() override;
};

}  // namespace bellhop
