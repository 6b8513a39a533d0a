/*
 * Starts tweens on objects and keeps the latest one of each target in a map under the target's id.
 * The movers and Scale build a tween and hand it to AddComplate, which kills the old one if asked,
 * stores the new one and, on completion, drops the entry and calls back. DoToValue bypasses the
 * map, so its tweens can be killed singly just through the handle that it returns.
 */
#include "ui/animation/DTContorl.h"

#include <map>

#include "engine/base/Immortal.h"
#include "engine/scene/Component.h"

namespace bellhop::DTContorl {
namespace {

std::map<int, Tween>& Tweeners() {
    static Immortal<std::map<int, Tween>> tweeners;
    return *tweeners;
}

Tween AddComplate(Tween tween, const Object* target, Action callBack, bool killCur) {
    const int id = target->Id();
    // Must come before the new tween is cached, or it would find and kill that one. With `killCur`
    // false the old tween runs on, but its entry is overwritten, so the id no longer leads to it.
    KillOld(id, killCur);
    CacheTweener(id, tween);
    return tween.OnComplete([id, callBack] {
        // Erased before the call, so that a callback can start the next tween on the same target
        // without losing the new entry.
        Tweeners().erase(id);
        callBack();
    });
}

}  // namespace

Tween Move(Object* target, Vec2 endPos, float duration, Action callBack, bool killCur, Ease ease) {
    return AddComplate(Tween::Move(target, endPos, duration).SetEase(ease), target, std::move(callBack), killCur);
}

Tween MoveLocal(Object* target, Vec2 endPos, float duration, Action callBack, bool killCur, Ease ease) {
    return AddComplate(Tween::MoveLocal(target, endPos, duration).SetEase(ease), target, std::move(callBack), killCur);
}

Tween Scale(Object* target, Vec2 endScale, float duration, Action callBack, bool killCur, Ease ease) {
    return AddComplate(Tween::Scale(target, endScale, duration).SetEase(ease), target, std::move(callBack), killCur);
}

// The member pointer picks the axis; the flag picks local (true) or world (false) coordinates.
Tween MoveX(Object* target, float endPos, float duration, Action callBack, bool killCur) {
    return AddComplate(Tween::MoveAxis(target, &Vec2::x, false, endPos, duration), target, std::move(callBack),
                       killCur);
}

Tween MoveLocalX(Object* target, float endPos, float duration, Action callBack, bool killCur) {
    return AddComplate(Tween::MoveAxis(target, &Vec2::x, true, endPos, duration), target, std::move(callBack), killCur);
}

Tween MoveY(Object* target, float endPos, float duration, Action callBack, bool killCur) {
    return AddComplate(Tween::MoveAxis(target, &Vec2::y, false, endPos, duration), target, std::move(callBack),
                       killCur);
}

Tween MoveLocalY(Object* target, float endPos, float duration, Action callBack, bool killCur) {
    return AddComplate(Tween::MoveAxis(target, &Vec2::y, true, endPos, duration), target, std::move(callBack), killCur);
}

Tween MovePath(Object* target, std::vector<Vec2> points, float duration, Action callBack, PathType pathType,
               bool killCur) {
    return AddComplate(Tween::Path(target, std::move(points), pathType, duration), target, std::move(callBack),
                       killCur);
}

Tween DoToValue(float startValue, float endValue, float duration, Callback<float> changeBack, Action endback) {
    return Tween::Value(
               startValue, endValue, duration, changeBack ? std::move(changeBack) : [] {})
        .OnComplete(std::move(endback));
}

Tween DoToValue(int startValue, int endValue, float duration, Callback<int> changeBack, Action endback) {
    const auto rounded = [=](float t) {
        // Rounds the distance covered, halves away from zero: from 10 to 13, t = 0.5 covers 1.5,
        // taken as 2, which gives 12. Double keeps units that float would lose in large
        // differences.
        changeBack(startValue + static_cast<int>(std::lround(double{t} * (endValue - startValue))));
    };
    return DoToValue(0.0f, 1.0f, duration, rounded, std::move(endback));
}

Tween GetTweener(int id) {
    const auto found = Tweeners().find(id);
    // An unknown id gives an empty tween, so KillTweener needs no check of its own.
    return found != Tweeners().end() ? found->second : Tween();
}

void CacheTweener(int id, Tween tween) {
    // Targets that were destroyed on the way would otherwise stay here for good.
    std::erase_if(Tweeners(), [](const auto& entry) { return !entry.second.IsActive(); });
    Tweeners()[id] = std::move(tween);
}

void KillTweener(Tween tween) {
    std::erase_if(Tweeners(), [&tween](const auto& entry) { return entry.second == tween; });
    tween.Kill();
}

void KillTweener(int id) {
    // Leaves the entry in the map; a later CacheTweener overwrites it, or sweeps it out once it is
    // inactive.
    GetTweener(id).Kill();
}

void KillOld(int id, bool killCur) {
    if (killCur) KillTweener(id);
}

void PlayAll() {
    Tween::SetAllPaused(false);
}

void PauseAll() {
    Tween::SetAllPaused(true);
}

void KillAll() {
    Tween::KillAll();
    // Killed tweens don't reach the completion that erases their entries, so the map is emptied
    // here.
    Tweeners().clear();
}

}  // namespace bellhop::DTContorl
