/*
 * Sizes, zooms and pans an orthographic camera over a bounded scene. SetBounds comes first, as it
 * sets the limits and the two view sizes the rest relies on. DoCamerAni blocks clicks while it
 * tweens size and position. Outside a fight, Update turns a drag into a target position and
 * LateUpdate eases the camera towards it. Clamping depends on curCamerSize, so that has to be
 * current before a position is clamped.
 */
#include "level/scene/CameraController.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "level/driver/FightLogic.h"
#include "tutorial/GuideCompontent.h"
#include "ui/windows/WinName.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {

namespace {

float Aspect() {
    return Screen::Size().x / Screen::Size().y;
}

// The orthographic size at which that many pixels of art fill the screen's width.
float SizeForWidth(float pixels) {
    // The size is half the view's height, hence the final 2. At 100 pixels per unit and aspect
    // 0.5, 1000 pixels would give 10.
    return pixels / kPixelsPerUnit / Aspect() / 2;
}

}  // namespace

void CameraController::Describe(Fields& fields) {
    fields("moveSpeed", moveSpeed);
    fields("sizeChangeTime", sizeChangeTime);
    fields("deltadis", deltadis);
}

Camera& CameraController::MainCamera() const {
    return *Require<Camera>(".");
}

void CameraController::SetBounds(Vec2 min, Vec2 max, float scenefightsize, float sceneMainSize) {
    bounds = {min, max};
    // Capped by the bounds' width and half their height, so the main view fits inside them; the
    // fight size has no such cap.
    mainsize = std::min(SizeForWidth(std::min(sceneMainSize, bounds.Size().x * kPixelsPerUnit)), bounds.Size().y / 2);
    fightsize = SizeForWidth(scenefightsize);
    MainCamera().orthographicSize = curCamerSize = mainsize;
    isNeedMove = false;
    FocusPoint({}, true);
}

Vec2 CameraController::ClampTargetPos(Vec2 pos) const {
    const Vec2 halfView{curCamerSize * Aspect(), curCamerSize};
    // With x bounds of -10 to 10 and a half width of 4, the centre may range from -6 to 6.
    const Vec2 low = bounds.min + halfView;
    const Vec2 high = bounds.max - halfView;
    return {Clamp(pos.x, low.x, high.x), Clamp(pos.y, low.y, high.y)};
}

void CameraController::FocusPoint(Vec2 pos, bool clamp) {
    GetObject()->SetPosition(clamp ? ClampTargetPos(pos) : pos);
}

void CameraController::EnterLevelWithOutAni(const Action& onEnd) {
    MainCamera().orthographicSize = fightsize;
    FocusPoint({}, false);
    onEnd();
}

void CameraController::DoCamerAni(float from, float to, Action onEnd) {
    camerTweener.Kill();
    // Lifts the click block of a zoom that was cut short, before a new block is set.
    EndZoom();
    isNeedMove = false;
    changingSize = true;
    WindowMgr::Instance().SetClickStatus(false);

    // Set before the clamp below, so the target suits the final size rather than the present one.
    curCamerSize = to;
    const auto step = [this, from, to, start = GetObject()->Position(), target = ClampTargetPos({})](float progress) {
        FocusPoint(Lerp(start, target, progress), false);
        MainCamera().orthographicSize = Lerp(from, to, progress);
    };
    const auto finish = [this, onEnd] {
        // Clicks are restored first, so onEnd can start another zoom without having its block
        // undone.
        EndZoom();
        onEnd();
    };
    camerTweener = Tween::Value(0, 1, sizeChangeTime, {this, step}).OnComplete({this, finish});
}

void CameraController::EndZoom() {
    if (std::exchange(changingSize, false)) WindowMgr::Instance().SetClickStatus(true);
}

bool CameraController::CanPan() const {
    const WindowMgr& windows = WindowMgr::Instance();
    return !GuideCompontent::Instance().Guideing() && windows.CanClick() && !windows.PopPanelHasChildShow() &&
           windows.HasShow(WinName::Main);
}

void CameraController::Update() {
    if (changingSize || Input::Touches().empty() || FightLogic::Instance().InFighScene()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) first = touch.position;
    if (touch.phase != TouchPhase::Moved || !Rect{{}, Screen::Size()}.Contains(touch.position) || !CanPan()) return;

    // Both points are converted with the same camera, so its own position cancels out. Dragging 2
    // units right moves the target 2 left.
    const Vec2 dragged = MainCamera().ScreenToWorld(touch.position) - MainCamera().ScreenToWorld(first);
    vecPos = ClampTargetPos(GetObject()->Position() - dragged);
    first = touch.position;
    isNeedMove = true;
}

void CameraController::LateUpdate() {
    if (!isNeedMove) return;
    // The clamp keeps a long frame from overshooting: speed 10 covers half the distance in 0.05 s
    // and all of it from 0.1 s.
    FocusPoint(Lerp(GetObject()->Position(), vecPos, Clamp01(moveSpeed * Time::Delta())), false);
    // Easing by a fraction may not land exactly on the target, so the move ends once it is within
    // deltadis.
    isNeedMove = Distance(GetObject()->Position(), vecPos) > deltadis;
}

}  // namespace bellhop
