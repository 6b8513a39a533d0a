#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Pointer.h"

namespace bellhop {

// Moves `content` along one axis inside `viewport` (which carries the RectMask): by drag, with inertia and a spring at
// the ends, and by the wheel.
class ScrollView final : public Component, public DragHandler {
public:
    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent&) override { dragging = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnWheel(float notches) override;

    void StopMovement() { velocity = 0; }
    // The nearest local position of the content at which the viewport is filled.
    Vec2 Clamped(Vec2 contentPosition) const;

    Ref<Object> viewport;
    Ref<Object> content;
    bool horizontal = false;
    Signal<> onValueChanged;  // in any frame in which the content has moved, whoever moved it

private:
    void OnDisable() override { dragging = false, velocity = 0; }
    void LateUpdate() override;
    Vec2 Axis() const { return horizontal ? Vec2{1, 0} : Vec2{0, 1}; }

    bool dragging = false;
    float velocity = 0;
    Vec2 lastPosition;
};

}  // namespace bellhop
