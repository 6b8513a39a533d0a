#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

// The screen between levels, drawn over the hotel. The currency bar and the feature buttons in its template look after
// themselves.
class MainWin final : public WindowBase {
public:
    void UpdateLevelBtn();
    WinType winType() const override { return WinType::Main; }

    // Where other windows fly their rewards to.
    Vec2 GetGoldIconPos() const { return PositionOf("top/gold/imgGold"); }
    Vec2 GetGotIconPos() const { return PositionOf("top/diamond/imgDiamond"); }
    Vec2 GetEnegryIconPos() const { return PositionOf("top/energy/imgEnergy"); }
    Vec2 GetLevelIconPos() const { return PositionOf("down/btnLevelInfo/VImage"); }

    // Lets the bar of level gifts catch up. True when it has reached a gift, whose window follows.
    bool HasComplateProgress();

private:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHide() override;
    void SecondsUpdate() override;

    void ShowBattlePassRedNum();
    void OnClickLevel();
    void OnRedPointTrigger(const EventArgs& values);
    void ShowHead();
};

}  // namespace bellhop
