#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

struct LevelItemConf;

// What `count` boosters cost, when any batch of more than one pays `percent` of the full price.
int BatchCost(int count, int unitPrice, int percent);

// Sells the booster whose item id is the window's data, singly or in a cheaper batch. The slot that opens it during
// a level has paused play, which goes on when it closes.
class ShopItemWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;

    int CostOf(int count) const;
    void ShowPrices();
    void Buy(int count);

    const LevelItemConf* conf = nullptr;
    std::string itemName;
};

}  // namespace bellhop
