#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

// Sells one energy for diamonds, or gives one for an ad. It closes once a purchase has filled the energy.
class RecovErenergyWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnAdBack(bool rewarded) override;
    void ShowEnergy();
    void OnClickShop();
    void OnClickFree();

    int price = 0;
};

}  // namespace bellhop
