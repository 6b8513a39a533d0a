#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

struct HotelsConf;

// A hotel on the wheel. A tap turns the wheel towards it, or moves in when it is on top.
class ChapterHotelScript final : public Component {
public:
    // Without a row it stands for the hotels still to come.
    void SetData(const HotelsConf* row, int idex, float angle);
    const HotelsConf* Conf() const { return conf; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClickOk();
    void MoveIn();
    void ExplainClosed() const;
    void OnLevelLoaded();
    void OnLevelLoadFailed();

    const HotelsConf* conf = nullptr;
    int index = 0;
    int leftHotel = 0;  // where the player was before moving in
    InputShield shield;
};

// The hotels, four to a page on a wheel, with the selected one's progress and profit. While it is open the current
// hotel follows the page; every way out sets it back first.
class ChapterWin final : public WindowBase {
public:
    WinType winType() const override { return WinType::Main; }

    int SelectIndex() const { return curSelectIndex; }
    bool IsTurning() const { return quence.IsActive(); }
    void OnClickLeft() { Step(-1); }
    void OnClickRight() { Step(1); }

private:
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;
    void OnClickClose() override;

    void UpdateHotels(int curChapter);
    void ShowScenery();
    void RefreashHotelChapterinfo();
    void RefreashBtn();
    void Step(int direction);
    void OnClickNextChapter();
    void OnClickProfit();
    void OnGoldChanged();
    void UpdateTime();

    std::vector<Ref<ChapterHotelScript>> hotels;  // the icons that this page uses
    int firstHotel = 0;                           // of the page
    int curSelectIndex = 0;
    Tween quence;
    bool exit = false;
};

}  // namespace bellhop
