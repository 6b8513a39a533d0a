#pragma once

#include "ui/windows/WindowBase.h"

namespace bellhop {

class SpurScroll;

// The screen of the side track. It is kept, with its wheel as it stands, while a side level is played, and disposed
// when the player leaves the track.
class SpurLevelWin final : public WindowBase {
public:
    // Null unless it is on screen.
    static SpurLevelWin* Shown();

    WinType winType() const override { return WinType::Main; }

    void UpdateTicket();
    // A node has paid its reward. At the end of a hotel's levels the track now moves on to the next hotel.
    void OnItemAdded();

    // Where rewards fly to.
    Vec2 GetGoldIconPos() const { return PositionOf("top/CurrencyMenu/gold/imgGold"); }
    Vec2 GetGotIconPos() const { return PositionOf("top/CurrencyMenu/diamond/imgDiamond"); }
    Vec2 GetEnegryIconPos() const { return PositionOf("top/CurrencyMenu/energy/imgEnergy"); }
    Vec2 GetTicketIconPos() const { return PositionOf("top/CurrencyMenu/FightTicket/imgEnergy"); }
    Vec2 GetLevelIconPos() const { return PositionOf("down/btnLevelInfo/VImage"); }

private:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnShowAniComplate() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;
    void SecondsUpdate() override;

    void UpdateBtnLevel();
    void PlaceMarker();
    void TurnAfterLevel();
    void OpenUpgradeWin(bool onShow);
    void OnClickTicket();
    void OnClickLevelInfo();
    void OpenUnlessFinished(std::string_view window);
    void OnLevelLoaded();
    void OnRedPointTrigger(const EventArgs& values);

    Ref<SpurScroll> spurScroll;
    Ref<Object> tranCurTip;
    int lastChapter = 0;  // the hotel whose scene serves the track
    bool selfClose = false;
};

}  // namespace bellhop
