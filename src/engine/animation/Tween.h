#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Callback.h"

namespace bellhop {

class Object;

enum class PathType { Linear, CatmullRom };

// A change over time, and the handle to it. A tween runs from the frame after it is made, out-quad unless told
// otherwise, from the value that its target has when it begins. It ends silently when its target, or the owner of a
// value tween's callback, is gone. Every operation is harmless on an empty handle or one whose tween has ended.
class Tween {
public:
    static Tween Value(float from, float to, float seconds, Callback<float> apply);
    static Tween Move(Object* target, Vec2 to, float seconds);
    static Tween MoveLocal(Object* target, Vec2 to, float seconds);
    // One coordinate, leaving the other to whoever else moves it.
    static Tween MoveAxis(Object* target, float Vec2::*axis, bool local, float to, float seconds);
    static Tween Scale(Object* target, Vec2 to, float seconds);
    static Tween RotateBy(Object* target, float degrees, float seconds);
    // Through world points, at an even speed.
    static Tween Path(Object* target, std::vector<Vec2> points, PathType type, float seconds);

    // An empty sequence, which takes over the tweens that are put into it.
    static Tween Sequence();
    Tween& Insert(float at, const Tween& part);
    Tween& Insert(float at, Action action);
    Tween& Append(const Tween& part);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(Action action);

    bool IsActive() const;
    void Kill();      // stops where it is, with no completion
    void Complete();  // jumps to the end
    void SetPaused(bool paused);
    bool operator==(const Tween&) const = default;

    static void KillAll();
    static void SetAllPaused(bool paused);
    static void RunFrame();

    struct State;

private:
    static Tween Start(const Tracked* target, float seconds, Callback<State&> begin);

    std::shared_ptr<State> state;
};

}  // namespace bellhop
