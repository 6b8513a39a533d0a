/*
 * Animates the hole in the overlay and decides where its clicks go. SetSingleTargetHole starts the
 * shrinking and Update carries it on, with a filling phase after it for Circel. The target stays
 * set until ResetHole, so that clicks can be tested against it. ResetHole also drops both
 * callbacks, so they have to be set again for the next hole.
 */
#include "tutorial/HoleImage.h"

#include "engine/base/Time.h"
#include "engine/widgets/Image.h"

namespace bellhop {
namespace {

constexpr float kScaleRange = 1.4f;
constexpr float kPhaseSeconds = 0.5f;

}  // namespace

void HoleImage::OnCreate() {
    mask = Require<HoleOverlay>(".");
}

void HoleImage::ResetHole() {
    screenBack = nullptr;
    holeBack = nullptr;
    target1 = nullptr;
    phase = Phase::Still;
    mask->halfSize = {};
}

void HoleImage::SetSingleTargetHole(Object* target, HoleType holeType) {
    target1 = target;
    curHoleType = holeType;
    if (holeType == HoleType::Rect) {
        mask->ellipse = 10;
        target->SetActive(false);
    } else if (holeType == HoleType::Circel) {
        mask->ellipse = 2;
        UpdateFillAmount(0);
    }
    mask->center = target->LocalPosition();
    mask->halfSize = target->Size() / 2 * kScaleRange;
    phase = Phase::Shrinking;
    timer = 0;
}

void HoleImage::UpdateFillAmount(float amount) {
    if (auto* image = target1->GetComponent<Image>()) image->SetFill(amount);
}

void HoleImage::Update() {
    if (phase == Phase::Still) return;
    // The clamp makes the last frame land on exactly 1, so the hole ends at the target's own size.
    timer = Clamp01(timer + Time::Delta() / kPhaseSeconds);
    if (phase == Phase::Shrinking) {
        // For a target 200 wide the half width starts at 140, is 120 at half time and ends at 100.
        mask->halfSize = target1->Size() / 2 * Lerp(kScaleRange, 1, timer);
    } else {
        UpdateFillAmount(timer);
    }
    if (timer < 1) return;
    timer = 0;
    phase = phase == Phase::Shrinking && curHoleType == HoleType::Circel ? Phase::Filling : Phase::Still;
    target1->SetActive(true);
}

void HoleImage::OnPointerClick(const PointerEvent& event) {
    if (IsScaling()) return;
    if (!isPassEvent || !target1 || !target1->WorldRect().Contains(Canvas::ScreenToWorld(event.position)))
        return screenBack();
    // What lies below may hide the step, whose successor must not take this click for its own.
    const Callback<Vec2> wanted = holeBack;
    PassBelow(event);
    if (holeBack == wanted) wanted(event.position);
}

void HoleImage::PassBelow(const PointerEvent& event) {
    for (Object* hit : Pointer::Raycast(event.position)) {
        // The overlay itself is passed over, or the click would come straight back to
        // OnPointerClick.
        Object* receiver = hit->IsWithin(GetObject()) ? nullptr : Pointer::FindReceiver(hit);
        if (!receiver) continue;
        // A receiver that takes no click may take a press and release instead; failing both, the
        // next hit is tried.
        if (Pointer::SendClick(*receiver, event) ||
            (Pointer::SendDown(*receiver, event) && Pointer::SendUp(*receiver, event)))
            return;
    }
}

}  // namespace bellhop
