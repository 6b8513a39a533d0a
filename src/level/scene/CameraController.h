#pragma once

#include "core/Singleton.h"
#include "engine/animation/Tween.h"

namespace bellhop {

class Camera;

// Drives the camera on its own object. The hotel view is wide and follows a drag; a level is seen closer and stands
// still; between the two there is a zoom, during which input is shielded.
class CameraController final : public SingletonMono<CameraController> {
public:
    void Describe(Fields& fields) override;

    // The scene's corners in units, and the widths of the two views in pixels of art.
    void SetBounds(Vec2 min, Vec2 max, float scenefightsize, float sceneMainSize);
    void EnterLevel(Action onEnd) { DoCamerAni(mainsize, fightsize, std::move(onEnd)); }
    void EnterMain(Action onEnd) { DoCamerAni(fightsize, mainsize, std::move(onEnd)); }
    void EnterLevelWithOutAni(const Action& onEnd);
    void FocusPoint(Vec2 pos, bool clamp);
    // The nearest place from which the view stays inside the scene.
    Vec2 ClampTargetPos(Vec2 pos) const;

private:
    void Update() override;
    void LateUpdate() override;
    bool CanPan() const;
    void DoCamerAni(float from, float to, Action onEnd);
    void EndZoom();
    Camera& MainCamera() const;

    float moveSpeed = 5;
    float sizeChangeTime = 1;
    float deltadis = 0.0005f;

    Rect bounds;
    float mainsize = 0;
    float fightsize = 0;
    float curCamerSize = 0;
    Vec2 first;   // where the finger last was
    Vec2 vecPos;  // where the pan is heading
    bool isNeedMove = false;
    bool changingSize = false;
    Tween camerTweener;
};

}  // namespace bellhop
