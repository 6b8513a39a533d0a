#pragma once

#include "liveevents/EventViews.h"
#include "ui/controls/LoadedChild.h"

namespace bellhop {

class BattlePassMain;

// The pass's screen: a backdrop for the panels of the running pass, of which one shows at a time. Its data may name a
// panel to open first.
class BattlePassWin final : public PassingWin {
public:
    WinType winType() const override { return WinType::Main; }
    // Null unless it is shown.
    static BattlePassWin* Shown();

    void ShowMain();
    void ShowGoldWin();
    // The list's last item has come into view, and takes the repeating gift.
    void OnEndCellShow(Object* anchor);

private:
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    BattlePassMain* MainPanel() const;
    void OnMainLoaded();
    void PlaceEndContent();

    LoadedChild main;
    LoadedChild objEndCell;
    Ref<Object> endCell;
    std::string autoOpenChild;
    double showTimePoint = 0;
};

// Sells the paid track.
class BattlePassGoldWin final : public PassingWin {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHideAniComplate() override;
    void OnPayEnd(const EventArgs& values);
};

// Says that the pass is over. Closing it pays all that was left unclaimed.
class BattlePassEndWin final : public PassingWin {
    void CacheComponent() override;
    void OnHideAniComplate() override;
};

}  // namespace bellhop
