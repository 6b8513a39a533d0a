#pragma once

#include <vector>

#include "engine/animation/Tween.h"

// Tweens kept under the id of their target, one for each, so that a new one can replace a running one (`killCur`). A
// killed tween never calls back.
namespace bellhop::DTContorl {

Tween Move(Object* target, Vec2 endPos, float duration, Action callBack = nullptr, bool killCur = true,
           Ease ease = Ease::OutQuad);
Tween MoveLocal(Object* target, Vec2 endPos, float duration, Action callBack = nullptr, bool killCur = true,
                Ease ease = Ease::OutQuad);
Tween Scale(Object* target, Vec2 endScale, float duration, Action callBack = nullptr, bool killCur = true,
            Ease ease = Ease::OutQuad);
Tween MoveX(Object* target, float endPos, float duration, Action callBack = nullptr, bool killCur = true);
Tween MoveLocalX(Object* target, float endPos, float duration, Action callBack = nullptr, bool killCur = true);
Tween MoveY(Object* target, float endPos, float duration, Action callBack = nullptr, bool killCur = true);
Tween MoveLocalY(Object* target, float endPos, float duration, Action callBack = nullptr, bool killCur = true);
Tween MovePath(Object* target, std::vector<Vec2> points, float duration, Action callBack, PathType pathType,
               bool killCur = true);

// Value tweens are not kept.
Tween DoToValue(float startValue, float endValue, float duration, Callback<float> changeBack, Action endback = nullptr);
Tween DoToValue(int startValue, int endValue, float duration, Callback<int> changeBack, Action endback = nullptr);

Tween GetTweener(int id);
void CacheTweener(int id, Tween tween);
void KillTweener(Tween tween);
void KillTweener(int id);
void KillOld(int id, bool killCur);

// These reach every tween of the game, kept or not.
void PlayAll();
void PauseAll();
void KillAll();

}  // namespace bellhop::DTContorl
