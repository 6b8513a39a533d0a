#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

class Text;
class VScrollView;

// Tells when its object is pressed and when it is let go.
class HeldButton final : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent&) override { onHeld(true); }
    void OnPointerUp(const PointerEvent&) override { onHeld(false); }

    Signal<bool> onHeld;

private:
    void OnDisable() override { onHeld(false); }
};

// The diamond store. It only shows a purchase: the payment flow has granted the goods before it hears of them.
class StoreWin final : public WindowBase {
    void CacheComponent() override;
    void AddListener() override;
    void OnShow() override;
    void OnClickClose() override;

    void ShowPage(bool shortPage);
    void ShowAllGoods();
    void ShowDiamonds();
    void OnPayEnd(const EventArgs& values);

    Ref<Text> txtDiamond;
    Ref<VScrollView> goodsList;
    Ref<Object> navButtons;
};

}  // namespace bellhop
