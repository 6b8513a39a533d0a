#pragma once

#include "engine/animation/Tween.h"
#include "ui/lists/VScrollView.h"
#include "ui/windows/WindowBase.h"

namespace bellhop {

// The ladder of video gifts, as a row of steps over a bar that reaches the next one.
class AdWin final : public WindowBase {
public:
    // Draws everything afresh.
    void Refresh() override;

private:
    void CacheComponent() override;
    void OnShow() override;
    void OnClickClose() override;
    void OnAdBack(bool rewarded) override;

    void ShowProgress();
    void ShowLastGift();
    void OnClickWatch();

    Ref<VScrollView> stepList;
    Ref<Object> content;
};

// One step. Every fifth is a big one, and the next to be taken shines.
class AdCell final : public VScrollCell {
public:
    void Describe(Fields& fields) override;
    void OnShow(int idx) override;
    void UpdateData() override;

private:
    void AddListens() override;
    void RemoveListens() override;
    void TurnEffect();

    float targetAngle = 360;
    float scale = 0.5f;  // of any icon but a currency's
    Vec2 minReceiveSize{160, 188};
    Vec2 maxReceiveSize{186.29f, 203};
    Tween turning;
};

}  // namespace bellhop
