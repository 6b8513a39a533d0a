#pragma once

#include "liveevents/EventViews.h"
#include "ui/lists/VScrollView.h"

namespace bellhop {

// One entry of the board.
class LeagueRankCell final : public WithViews<VScrollCell> {
public:
    void OnShow(int idx) override;
    void SetAlpha(float alpha);

private:
    void CacheComponents() override;
    void ShowTierTip(int place);

    const GiftPackConf* rankGift = nullptr;
};

// The board, under the bar that everybody fills. A pinned copy of the player's row stays at the list's edge while the
// row itself is out of view, and is also what climbs when the player has passed others.
class LeagueRankWin final : public PassingWin {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void SecondsUpdate() override;
    void OnClickPlay();
    void OnRobotUpdate(const EventArgs& values);
    void UpdateAllGifts();
    void OnBoardChanged();
    void OnListReady();

    void StartClimb();
    void LiftOldRow();
    void SwapInNewRow();
    void RaiseRow();
    void EndClimb();
    void After(float seconds, Action step);

    void StartPinCheck();
    void CheckPin();
    void Pin(bool up);
    // Null while that item is out of view.
    LeagueRankCell* CellAt(int index) const;

    Ref<VScrollView> list;
    Ref<Object> listContent;
    Ref<LeagueRankCell> pinned;
    int myIndex = 0;
    bool rankHasChanged = false;  // while the list was filling
    TimerData climbStep;
};

}  // namespace bellhop
