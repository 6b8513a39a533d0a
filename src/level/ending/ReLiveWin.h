#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

enum class ReliveType;

// Says why the level has failed, and then offers ways back into it: diamonds or revive bells, and either a paid pack
// or a video. Closing it gives the level up.
class ReLiveWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnAdBack(bool rewarded) override;

    void ShowOffer();
    void DescribeOffers(bool paid);
    void ShowDiamondCost();
    void RecolourCost();
    void OnClickDiamondRelive();
    void OnClickMoneyRelive();
    void OnClickAdRelive();
    void OnClickCloseRelive() { GiveUp(); }
    void OnPayEnd(const EventArgs& values);
    void Revive(ReliveType type);
    void GiveUp();

    TimerData offerTimer;
    int storeId = 0;
    int reliveCost = 0;
    int reliveCostfhb = 0;  // in revive bells
    bool reliveFhb = false;
    bool showsDiamondPrice = false;
};

}  // namespace bellhop
