#pragma once

#include "engine/base/NamedInOrder.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace bellhop {

class HoleOverlay;

enum class HoleType { Circel, DoubleCircel, Rect };

constexpr auto EnumNames(HoleType) {
    return NamedInOrder<HoleType>({"Circel", "DoubleCircel", "Rect"});
}

// Shrinks the hole of a guide's overlay onto its target, and takes the overlay's clicks: those in the hole pass to
// what lies below, and any other counts as a click on the screen. Clicks during the animation are ignored.
class HoleImage final : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    void ResetHole();
    // A rectangle's target is hidden until the hole has shrunk; a circle's image then draws itself in.
    void SetSingleTargetHole(Object* target, HoleType holeType);
    void SetClickScreen(Action back) { screenBack = std::move(back); }
    // It is given the click's screen position.
    void SetClickHoleBack(Callback<Vec2> back) { holeBack = std::move(back); }
    bool IsScaling() const { return phase != Phase::Still; }
    Object* Target() const { return target1; }

    bool isPassEvent = false;

private:
    enum class Phase { Still, Shrinking, Filling };

    void OnCreate() override;
    void Update() override;
    void UpdateFillAmount(float amount);
    void PassBelow(const PointerEvent& event);

    Action screenBack;
    Callback<Vec2> holeBack;
    Ref<HoleOverlay> mask;
    Ref<Object> target1;
    HoleType curHoleType = HoleType::Circel;
    Phase phase = Phase::Still;
    float timer = 0;
};

}  // namespace bellhop
