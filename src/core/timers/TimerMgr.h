#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"

namespace bellhop {

// The handle of a timer. It may be empty and may outlive its timer: every operation is then harmless.
class TimerData {
public:
    // True until the timer has fired for the last time or was cancelled.
    explicit operator bool() const;

    void Reset();     // cancels
    void Complate();  // fires now, then cancels; from inside its own callback it only cancels
    void Pause();
    void Resume();
    float Delay() const;  // seconds left
    void SetDelay(float seconds);

private:
    friend class TimerMgr;
    struct Timer;
    std::shared_ptr<Timer> timer;
};

// All delayed and repeating work, and the per-frame callbacks. One pause flag stops the per-frame callbacks and the
// timers that were made `byScale`. A frame fires a timer at most once, never inside the call that made it, and a timer
// whose callback's owner is gone drops out.
class TimerMgr final : public Singleton<TimerMgr> {
public:
    static constexpr int kEndless = -1;

    TimerData AddTimer(float delay, Action callback, bool byScale = true);
    // `firstdo` also calls back at once, before the handle is returned; that call is not one of the `repeat`.
    TimerData AddLoopTimer(float delay, Action callback, bool firstdo, int repeat = kEndless, bool byScale = true);
    void Reset(TimerData timer, bool complate = false) { complate ? timer.Complate() : timer.Reset(); }

    void Pause() { pause = true; }
    void Resume() { pause = false; }
    bool IsPause() const { return pause; }

    // The newest runs first.
    void AddUpdate(Action action) { updateBacks.push_back(std::move(action)); }
    void RemoveUpdate(const Action& action);

    void Update() override;

private:
    void Tick(std::vector<TimerData>& timers, bool pausable);

    std::vector<TimerData> scaleTimerList;
    std::vector<TimerData> timerList;
    std::vector<Action> updateBacks;
    bool pause = false;
};

}  // namespace bellhop
