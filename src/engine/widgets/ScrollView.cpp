/*
 * Scrolls content inside a viewport. Drag and wheel events move the content directly; LateUpdate
 * then either measures the speed of a drag or, once it is released, applies inertia and the pull
 * back into range. Clamped defines that range for all of them.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Fields.h"

namespace bellhop {
namespace {

constexpr float kWheelStep = 110;
constexpr float kOverscrollResistance = 0.35f;
constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kSpringRate = 14;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("viewport", viewport);
    fields("content", content);
    fields("horizontal", horizontal);
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect view = viewport->LocalRect();
    const Rect own = content->LocalRect();
    const Vec2 spare = own.Size() - view.Size();
    // Content that is too short to scroll stays where its pivot puts it.
    const Vec2 rest = view.min + view.Size() * content->Pivot();
    // The content's edges may not come inside the view's. With a view from 0 to 100 and content
    // from -300 to 0 around its pivot, positions run from 100 to 300.
    const Vec2 low = view.max - own.max;
    const Vec2 high = view.min - own.min;
    if (horizontal) return {spare.x > 0 ? Clamp(position.x, low.x, high.x) : rest.x, position.y};
    return {position.x, spare.y > 0 ? Clamp(position.y, low.y, high.y) : rest.y};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 position = content->LocalPosition();
    // Brings the screen movement into the viewport's space, so the content keeps up with the
    // finger at any scale.
    const float step = Dot((Canvas::ToScreen() * viewport->LocalToWorld()).Inverse().Direction(event.delta), Axis());
    // Out of range, a drag of 10 moves the content by 3.5.
    content->SetLocalPosition(position + Axis() * step * (Clamped(position) == position ? 1 : kOverscrollResistance));
}

void ScrollView::OnWheel(float notches) {
    velocity = 0;
    content->SetLocalPosition(
        Clamped(content->LocalPosition() + Axis() * notches * (horizontal ? kWheelStep : -kWheelStep)));
}

void ScrollView::LateUpdate() {
    if (!viewport || !content) return;
    const float delta = Time::Delta();
    Vec2 position = content->LocalPosition();
    if (dragging) {
        // Smoothed over frames: from rest, a measured 600 gives 240. A frame of no length is left
        // out, as it would divide by zero.
        if (delta > 0) velocity = Lerp(velocity, Dot(position - lastPosition, Axis()) / delta, 0.4f);
    } else {
        const Vec2 inside = Clamped(position);
        const bool beyond = inside != position;
        // Raising to the power of the frame time makes the decay independent of the frame rate:
        // half a second leaves about 22%. Out of range the speed halves every frame instead.
        velocity = std::abs(velocity) < 5 ? 0 : velocity * (beyond ? 0.5f : std::pow(kSpeedLeftAfterASecond, delta));
        // The last half unit is jumped, or the spring would only creep towards its goal.
        position = Distance(position, inside) < 0.5f ? inside : Lerp(position, inside, Clamp01(kSpringRate * delta));
        position += Axis() * velocity * delta;
        content->SetLocalPosition(position);
    }
    // Compares with the previous frame, so wheel steps and moves by other code are noticed too.
    if (std::exchange(lastPosition, position) != position) onValueChanged();
}

}  // namespace bellhop
