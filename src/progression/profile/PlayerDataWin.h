#pragma once

#include "ui/lists/VScrollView.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

class Image;
struct HeadConf;

// Shows the avatar and the frame that the player wears.
void ShowPlayerHead(Image* head, Image* frame, bool nativeSize = false);

// An avatar or a frame to pick. A locked one says how to get it.
class HeadCell final : public VScrollCell {
public:
    void OnShow(int idx) override;
    void OnClick() override;

private:
    void CacheComponents() override;
    void AddListens() override;
    void RemoveListens() override;
    void OnSelectedChanged(int oldValue, int newValue);

    const HeadConf* curConf = nullptr;
    bool unLock = false;
};

// The player's name, avatar and frame. Every change is saved at once.
class PlayerDataWin final : public WindowBase {
    void CacheComponent() override;
    void OnShow() override;
    void OnHide() override;
    void OnHideAniComplate() override;

    void OnHeadToggleChanged(bool isOn);
    void OnHeadBoxToggleChanged(bool isOn);
    void ShowTab(int headType);
    void OnHeadChanged();
    void OnNameEnterComplate();
};

}  // namespace bellhop
