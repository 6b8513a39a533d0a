/*
 * Drives changes over time from one shared list of states. Each factory adds a state with a begin
 * callback; the first Seek past the delay runs it, which notes the starting value and installs
 * `apply`, and Seek then feeds `apply` the eased share of the time. RunFrame advances the states
 * that stand alone, while a sequence seeks its own parts. Ending only sets a flag, and the list is
 * swept after all states have had their step.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"

namespace bellhop {

struct Tween::State {
    // Brings the tween to `time`, counted from its making.
    void Seek(float time) {
        // The margin keeps rounding from adding a frame.
        const bool over = time >= delay + seconds - 1e-5f;
        // `over` is tested too because of the margin: with delay 1 and no length, time 0.999995 is
        // already over though still short of the delay.
        if (ended || (time < delay && !over)) return;
        if (!std::exchange(begun, true)) begin(*this);
        // Checked after begin, which is what installs `apply`. A tween that has none by now ends
        // without onComplete; a sequence never has one, so it is let through.
        if (!target.IsAlive() || (!isSequence && !apply)) {
            ended = true;
            return;
        }
        // The end passes exactly 1, which also keeps a tween of zero seconds from dividing by
        // zero. With delay 1 and 2 seconds, time 2 gives 0.5 before easing.
        apply(over ? 1 : Eased(ease, (time - delay) / seconds));
        // A callback may insert parts or kill the sequence, hence the index, the fresh look at
        // `ended` and the copied pointer that holds the part during its step. Parts get plain
        // time, so the sequence's own ease does not bend them.
        for (size_t i = 0; i < parts.size() && !ended; ++i)
            std::shared_ptr(parts[i])->Seek(over ? seconds : time - delay);
        // The flag is set before the call, so a Complete from inside onComplete does not run it
        // twice. A tween killed during this step finds it set and stays silent.
        if (over && !std::exchange(ended, true)) onComplete();
    }

    Lifetime target;
    Callback<State&> begin;
    Callback<float> apply;
    Action onComplete;
    std::vector<std::shared_ptr<State>> parts;
    float seconds = 0;
    // For a part of a sequence this includes the place where it was inserted.
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool isSequence = false;
    bool inSequence = false;
    bool begun = false;
    bool paused = false;
    bool ended = false;
};

namespace {

// The list shares ownership, so a tween keeps running when the caller drops its handle.
std::vector<std::shared_ptr<Tween::State>>& Running() {
    static Immortal<std::vector<std::shared_ptr<Tween::State>>> running;
    return *running;
}

// Catmull-Rom through the points, ten steps to a leg: three points give 21. At either end the
// missing neighbour is the end point itself. Needs at least one point, which Path ensures by
// adding the object's position.
std::vector<Vec2> Curve(const std::vector<Vec2>& points) {
    constexpr int kResolution = 10;
    const auto at = [&points](int i) { return points[std::clamp<int>(i, 0, std::ssize(points) - 1)]; };
    std::vector<Vec2> curve{points.front()};
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 1; step <= kResolution; ++step) {
            const float t = static_cast<float>(step) / kResolution;
            // At t = 1 the terms add up to 2(c - b), so the last step of a leg lands on its point.
            curve.push_back(b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + (b * 3 - a - c * 3 + d) * t) * t) * t / 2);
        }
    }
    return curve;
}

// Measures by length, not by point count: legs of 3 and 1 with share 0.5 give a way of 2, two
// thirds along the first leg. A share of 1 or more, as an overshooting ease may give, is the last
// point.
Vec2 Along(const std::vector<Vec2>& line, float share) {
    float way = 0;
    for (size_t i = 1; i < line.size(); ++i) way += Distance(line[i - 1], line[i]) * share;
    for (size_t i = 1; i < line.size() && share < 1; ++i) {
        const float leg = Distance(line[i - 1], line[i]);
        if (way < leg) return Lerp(line[i - 1], line[i], way / leg);
        way -= leg;
    }
    return line.back();
}

}  // namespace

Tween Tween::Start(const Tracked* target, float seconds, Callback<State&> begin) {
    Tween tween;
    tween.state = Running().emplace_back(std::make_shared<State>());
    if (target) tween.state->target = target->Life();
    tween.state->seconds = seconds;
    tween.state->begin = std::move(begin);
    return tween;
}

Tween Tween::Value(float from, float to, float seconds, Callback<float> apply) {
    return Start(nullptr, seconds, [=](State& tween) {
        tween.apply = [=, &tween](float t) {
            // Set before the call, so that a Kill from inside the callback is not undone. When the
            // callback is gone, this ends the tween and Seek skips onComplete.
            tween.ended = !apply;
            apply(t == 1 ? to : Lerp(from, to, t));
        };
    });
}

Tween Tween::Move(Object* target, Vec2 to, float seconds) {
    return Start(target, seconds, {target, [=](State& tween) {
                                       // `from` is read when begin runs, so a move appended to
                                       // another starts where that one left the object.
                                       tween.apply = [=, from = target->Position()](float t) {
                                           target->SetPosition(Lerp(from, to, t));
                                       };
                                   }});
}

Tween Tween::MoveLocal(Object* target, Vec2 to, float seconds) {
    return Start(target, seconds, {target, [=](State& tween) {
                                       tween.apply = [=, from = target->LocalPosition()](float t) {
                                           target->SetLocalPosition(Lerp(from, to, t));
                                       };
                                   }});
}

Tween Tween::MoveAxis(Object* target, float Vec2::*axis, bool local, float to, float seconds) {
    const auto place = [=] { return local ? target->LocalPosition() : target->Position(); };
    return Start(target, seconds, {target, [=](State& tween) {
                                       tween.apply = [=, from = place().*axis](float t) {
                                           // Read anew at each step, so that two tweens can move
                                           // the two axes of one object together.
                                           Vec2 position = place();
                                           position.*axis = Lerp(from, to, t);
                                           local ? target->SetLocalPosition(position) : target->SetPosition(position);
                                       };
                                   }});
}

Tween Tween::Scale(Object* target, Vec2 to, float seconds) {
    return Start(target, seconds, {target, [=](State& tween) {
                                       tween.apply = [=, from = target->LocalScale()](float t) {
                                           target->SetLocalScale(Lerp(from, to, t));
                                       };
                                   }});
}

Tween Tween::RotateBy(Object* target, float degrees, float seconds) {
    return Start(target, seconds, {target, [=](State& tween) {
                                       tween.apply = [=, from = target->LocalRotation()](float t) {
                                           target->SetLocalRotation(from + degrees * t);
                                       };
                                   }});
}

Tween Tween::Path(Object* target, std::vector<Vec2> points, PathType type, float seconds) {
    return Start(target, seconds, {target, [=](State& tween) mutable {
                                       // Begin runs once, so the starting point is added once, and
                                       // the curve is worked out only then.
                                       points.insert(points.begin(), target->Position());
                                       tween.apply = [target, line = type == PathType::Linear ? points : Curve(points)](
                                                         float t) { target->SetPosition(Along(line, t)); };
                                   }});
}

Tween Tween::Sequence() {
    Tween sequence = Start(nullptr, 0, nullptr);
    sequence.state->isSequence = true;
    return sequence;
}

// Shifts the part's delay: one with delay 0.5 and 1 second, inserted at 2, starts at 2.5 and
// stretches the sequence to 3.5. SetDelay on a part must therefore come before its insertion, or
// it overwrites the shift.
Tween& Tween::Insert(float at, const Tween& part) {
    if (!state || !part.state) return *this;
    part.state->inSequence = true;
    part.state->delay += at;
    // In the order of their starts, so that the later one wins when a single step passes several.
    state->parts.insert(std::ranges::upper_bound(state->parts, part.state->delay, {}, &State::delay), part.state);
    state->seconds = std::max(state->seconds, part.state->delay + part.state->seconds);
    return *this;
}

Tween& Tween::Insert(float at, Action action) {
    // An empty sequence lasts no time, so it completes, and runs the action, as soon as `at` is
    // reached.
    return Insert(at, Sequence().OnComplete(std::move(action)));
}

Tween& Tween::Append(const Tween& part) {
    return Insert(state ? state->seconds : 0, part);
}

Tween& Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = seconds;
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    if (state) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return state && !state->ended && state->target.IsAlive();
}

void Tween::Kill() {
    if (state) state->ended = true;
}

void Tween::Complete() {
    // The copy keeps the state alive if a callback reassigns this handle. A tween that has not
    // begun yet begins here, then goes straight to its end.
    if (const std::shared_ptr<State> held = state) held->Seek(held->delay + held->seconds);
}

void Tween::SetPaused(bool paused) {
    if (state) state->paused = paused;
}

void Tween::KillAll() {
    for (const auto& tween : Running()) tween->ended = true;
}

void Tween::SetAllPaused(bool paused) {
    for (const auto& tween : Running()) tween->paused = paused;
}

void Tween::RunFrame() {
    auto& running = Running();
    // Callbacks may make tweens, which can move the vector, so it is walked by index; the count
    // taken beforehand leaves the new ones to the next frame. Nothing may be erased inside the
    // loop.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        State& tween = *running[i];
        if (!tween.paused && !tween.inSequence) tween.Seek(tween.elapsed += Time::Delta());
    }
    // Parts leave the list too, and live on through their sequence.
    std::erase_if(running, [](const auto& tween) { return tween->ended || tween->inSequence; });
}

}  // namespace bellhop
