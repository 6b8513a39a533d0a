#pragma once

#include "level/ending/ResultLines.h"
#include "ui/controls/LoadedChild.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

class JumpingNumberTextComponent;
struct LevelConf;

// Closes a won level. The victory has granted the level's gold and its bonus lines already, which this window shows;
// it grants everything once more when an ad doubles the reward.
class FightResultWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;
    void OnAdBack(bool rewarded) override;

    void ShowLines();
    void OfferDouble();
    void ShowNext();
    void OnClickDouble();
    void Double(bool pay);  // false: only shows it
    void OnClickNext();
    void Roll(int from, int to);
    void PlaceNext(bool besideDouble);
    void After(float seconds, Action step);

    Ref<JumpingNumberTextComponent> jumpMoney;
    const LevelConf* curLevelConf = nullptr;
    std::array<ResultLines::Line, ResultLines::kLines> lines{};
    int golds = 0;
    int addGold = 0;  // the outfits' bonus
    float nextBesideX = 0;
    bool doubled = false;
    TimerData nextStep;
    LoadedChild winStreakTip;
};

}  // namespace bellhop
