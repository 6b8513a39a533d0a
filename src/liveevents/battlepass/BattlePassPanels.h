#pragma once

#include "liveevents/EventViews.h"

namespace bellhop {

inline constexpr int kPassPriceText = 30026;

// A panel of the pass's screen. Each pass has its own templates for them. Like a window, a panel plays the clips whose
// names say "open" and "close", when it has them.
class BattlePassChildBase : public EventView {
public:
    virtual void Show();
    virtual void Hide();

protected:
    virtual void CacheComponent();
    virtual void OnClickClose() { Hide(); }
    // Hears of every payment's end while the panel is active.
    virtual void OnBuyGold(const EventArgs&) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAniComplate();

    bool isLoad = false;
    bool closing = false;
    std::string showAniName;
    std::string hideAniName;
};

// One that stands in for the main panel, and brings it back when it closes.
class BattlePassSidePanel : public BattlePassChildBase {
public:
    void Hide() override;

protected:
    static void BackToMain();
};

// How score is earned.
class BattlePassHelp final : public BattlePassSidePanel {};

class BattlePassRule final : public BattlePassSidePanel {
public:
    void Hide() override;
};

// The two level packs. Any payment's end closes it.
class BattlePassBuyLv final : public BattlePassSidePanel {
    void CacheComponent() override;
    void OnBuyGold(const EventArgs&) override { Hide(); }
};

}  // namespace bellhop
