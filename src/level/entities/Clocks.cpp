/*
 * Runs the countdown rings. Start puts UpdateProgress on TimerMgr's update list, each update takes
 * the frame's time off curTime and shrinks the fill, and the update that reaches zero calls
 * OnRunOut. Hide takes the ring off the list, and has to come between one Start and the next.
 * FoodTime hides itself when it runs out, while MakeProgress stays shown until Hide is called.
 */
#include "level/entities/Clocks.h"

#include "core/assets/ResMgr.h"
#include "core/timers/TimerMgr.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "progression/levels/LevelCompontents.h"
#include "ui/UIExp.h"

namespace bellhop {

void ClockRing::Bind(Object* ring) {
    gameObject = ring;
    if (!ring) return;
    spBg = ring->Find<SpriteRenderer>("bg");
    spProgress = ring->Find<SpriteRenderer>("progress");
    ring->SetActive(false);
}

void ClockRing::SetLook(const char* back, const char* fill) {
    if (spBg) UIExp::SetSRSprite(spBg, back);
    if (spProgress) UIExp::SetSRSprite(spProgress, fill);
}

void ClockRing::Start(float time) {
    showed = true;
    totalTime = curTime = time;
    TimerMgr::Instance().AddUpdate({this, &ClockRing::UpdateProgress});
    if (spProgress) spProgress->angle = 360;
    if (gameObject) gameObject->SetActive(true);
}

void ClockRing::UpdateProgress() {
    // A ring that has run out may still be on the update list, and this test keeps it from
    // reporting twice.
    if (curTime <= 0 || pause) return;
    curTime -= Time::Delta();
    // With 3 of 12 seconds left, 0.25 * 360 leaves 90 degrees.
    if (spProgress) spProgress->angle = Clamp01(curTime / totalTime) * 360;
    if (curTime <= 0) OnRunOut();
}

void ClockRing::Hide() {
    if (std::exchange(showed, false)) TimerMgr::Instance().RemoveUpdate({this, &ClockRing::UpdateProgress});
    if (gameObject) gameObject->SetActive(false);
}

void MakeProgress::Init(Object* ring, Action onMade) {
    Bind(ring);
    onEnd = std::move(onMade);
}

void MakeProgress::Show(float time) {
    if (IsShown()) return;
    Start(time);
    if (LevelCompontents::Instance().MakeSpeedRate != 1) {
        SetLook("clock3", "Assets/Arts/Textures/Scenes/FillShader/clock4.png");
    } else {
        SetLook("clock1", "Assets/Arts/Textures/Scenes/FillShader/clock2.png");
    }
}

void MakeProgress::ChangeSpeed(float rate) {
    // Only the time left is scaled, not totalTime, so the fill jumps: 6 of 10 seconds at a rate of
    // 0.5 become 3, and 216 degrees become 108.
    if (curTime > 0) curTime *= rate;
}

void FoodTime::Init(Object* ring, Object* carrier) {
    Bind(ring);
    parent = carrier;
    SetLook("clock5", "Assets/Arts/Textures/Scenes/FillShader/clock6.png");
}

void FoodTime::Show(float time, Action onSpoilt) {
    endBack = std::move(onSpoilt);
    if (gameObject && !IsShown()) Start(time);
}

void FoodTime::UpdateProgress() {
    constexpr float kScaleInHand = 1.5f;
    ClockRing::UpdateProgress();
    // The ring's x sign is the reverse of the carrier's, so their product stays negative whichever
    // way the carrier turns.
    if (parent && gameObject)
        gameObject->SetLocalScale({parent->LocalScale().x < 0 ? kScaleInHand : -kScaleInHand, -kScaleInHand});
}

void FoodTime::OnRunOut() {
    Hide();
    // The action is taken out before it runs, so that it can show the ring again without its new
    // action being wiped.
    std::exchange(endBack, nullptr)();
}

void FoodTime::Enable(bool visible) {
    if (gameObject && IsShown()) gameObject->SetActive(visible);
}

void FoodTime::Destory() {
    Hide();
    ResMgr::Instance().UnLoadInstance(gameObject);
}

}  // namespace bellhop
