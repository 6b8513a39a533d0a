/*
 * Turns pointer input into clicks with an animated scale, and adds a cooldown for plain buttons
 * and a box hit test. In VButton, pointer down and up arm the phases press, overshoot and settle,
 * which Update plays in that order. The click goes out on release, if the pointer has hardly moved
 * and neither a guide nor a change in the window count has come between; OnClick then applies the
 * cooldown.
 */
#include "ui/controls/VButton.h"

#include "core/sound/SoundMgr.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {
constexpr float kLongestDrift = 10;
// One flag for all buttons, overwritten at each press.
bool guideRanAtPress = false;
}  // namespace

void VButton::Describe(Fields& fields) {
    fields("downScale", downScale);
    fields("upScale", upScale);
    fields("aniTime", aniTime);
    fields("upTime", overshoot.seconds);
    fields("downTime", press.seconds);
    fields("soundId", soundId);
    fields("interval", interval);
}

void VButton::OnCreate() {
    settle.scale = GetObject()->LocalScale();
    press.scale = settle.scale - downScale;
    overshoot.scale = settle.scale + upScale;
    const float swing = Distance(press.scale, overshoot.scale);
    if (aniTime > 0 && swing > 0) {
        overshoot.seconds = aniTime / 2;
        // Gives the three phases the same speed: with 0.1 down, 0.1 up and `aniTime` 0.2, press
        // takes 0.05 s, overshoot 0.1 s and settle 0.05 s.
        press.seconds = aniTime * Length(downScale) / (2 * swing);
    }
    settle.seconds = overshoot.seconds - press.seconds;
}

void VButton::Reset() {
    cooldown = 0;
    GetObject()->SetLocalScale(settle.scale);
    press.left = overshoot.left = settle.left = -1;
}

void VButton::OnPointerDown(const PointerEvent& event) {
    press.left = press.seconds;
    SoundMgr::Instance().PlaySound(soundId);
    downPos = event.position;
    guideRanAtPress = GuideCompontent::Instance().Guideing();
    showsAtPress = WindowMgr::Instance().ShowCount();
}

void VButton::OnPointerUp(const PointerEvent& event) {
    // Armed before the checks, so the button springs back even when the click is refused.
    overshoot.left = overshoot.seconds;
    settle.left = settle.seconds;
    // A guide that has come up since the press would be left pointing at a screen that is gone.
    if (!guideRanAtPress && GuideCompontent::Instance().Guideing()) return;
    // So would a window: the release would open another over it, or act behind it.
    if (WindowMgr::Instance().ShowCount() != showsAtPress) return;
    if (Distance(event.position, downPos) < kLongestDrift) OnClick();
}

void VButton::OnClick() {
    if (cooldown > 0) return;
    cooldown = interval;
    clickBack();
}

Image* VButton::GetImage() const {
    return GetComponent<Image>();
}

void VButton::Update() {
    if (cooldown > 0) cooldown -= Time::Delta();
    // One phase at a time: after a quick tap the press still finishes before the overshoot starts.
    for (Phase* phase : {&press, &overshoot, &settle}) {
        if (phase->left <= 0) continue;
        // Dividing by the time left keeps the motion even and lands it on the target: 0.02 s of
        // 0.05 s covers 0.4 of the way, and the last frame is clamped to 1.
        GetObject()->SetLocalScale(Lerp(GetObject()->LocalScale(), phase->scale, Clamp01(Time::Delta() / phase->left)));
        phase->left -= Time::Delta();
        return;
    }
}

void IntervalButton::Describe(Fields& fields) {
    fields("interval", interval);
}

void IntervalButton::OnCreate() {
    btn = Require<PlainButton>(".");
    btn->onClick.Add({this, [this] { Wait(interval); }});
}

void IntervalButton::Wait(float seconds) {
    left = seconds;
    btn->SetEnabled(left <= 0);
}

void IntervalButton::Update() {
    // Without the check, an idle button would be enabled again in each frame, even if other code
    // had disabled it.
    if (left > 0) Wait(left - Time::Delta());
}

void VClickBox::Describe(Fields& fields) {
    fields("center", center);
    fields("boxSize", boxSize);
}

bool VClickBox::CheckClick(Vec2 clickWorldPos) const {
    const Vec2 offset = clickWorldPos - (GetObject()->Position() + center);
    // `boxSize` is the full size, and a point right on the edge is outside.
    return std::abs(offset.x) < boxSize.x / 2 && std::abs(offset.y) < boxSize.y / 2;
}

}  // namespace bellhop
