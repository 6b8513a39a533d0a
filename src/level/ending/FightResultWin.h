#pragma once

#include "ui/controls/LoadedChild.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

class JumpingNumberTextComponent;
struct LevelConf;

// Closes a won level. The victory has granted the level's gold already; this window grants the six bonus lines, and
// everything once more when the reward is doubled.
class FightResultWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;
    void OnAdBack(bool rewarded) override;

    void ShowLines();
    void OfferDouble();
    void ShowNext();
    void OnClickDouble();
    void Double();
    void OnClickNext();
    void Roll(int from, int to);
    void PlaceNext(bool besideDouble);
    void After(float seconds, Action step);

    Ref<JumpingNumberTextComponent> jumpMoney;
    const LevelConf* curLevelConf = nullptr;
    std::vector<int> lineGolds;
    int golds = 0;
    int addGold = 0;  // the outfits' bonus
    float nextBesideX = 0;
    bool doubled = false;
    TimerData nextStep;
    LoadedChild winStreakTip;
};

}  // namespace bellhop
