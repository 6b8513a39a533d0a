#pragma once

#include <deque>

#include "ui/controls/LoadedChild.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

struct UserPayConf;

// One icon of the list window, with its offer's countdown.
class GiftBagBtnData final : public Tracked {
public:
    // `onClick` is told the button's place in the list.
    void Init(Object* btn, Callback<int> onClick);
    void SetData(const UserPayConf& conf, int idx);
    void OnHide();
    Object* GetObject() const { return btnIcon; }

private:
    void UpdateTime();

    Ref<Object> btnIcon;
    const UserPayConf* userPayConf = nullptr;
    int index = 0;
    TimerData timerData;
    LoadedChild animatedIcon;
};

// The column of icons that switches between the offers of the current group. It lies over the window of the chosen
// offer, whose close button closes both.
class GiftBagListWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnHide() override;

    void BindButtons();
    void OnClickIcon(int place);
    void Select(int place);
    void PointAtSelection();
    void OnWinShow(const EventArgs& values);
    void OnWinHide(const EventArgs& values);

    Ref<Object> btnGift;
    Ref<Object> arrow;
    std::deque<GiftBagBtnData> cacheBtn;
    std::vector<const UserPayConf*> userPayConfs;
    int lastIndex = 0;
};

}  // namespace bellhop
