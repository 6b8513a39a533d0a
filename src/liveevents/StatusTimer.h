#pragma once

#include <algorithm>

#include "core/timers/TimerMgr.h"

namespace bellhop {

// The one pending timer with which an event waits for its end or its next opening. The game's pause does not stop it.
// Timers count frames, which fall behind the clock while the device sleeps, so it never waits long: the action looks at
// the clock, and arms it again when it is early.
class StatusTimer {
public:
    void Arm(double seconds, Action action) {
        timer.Reset();
        timer = TimerMgr::Instance().AddTimer(static_cast<float>(std::min(seconds, kLongestWait)), std::move(action),
                                              false);
    }
    void Cancel() { timer.Reset(); }

private:
    static constexpr double kLongestWait = 1;

    TimerData timer;
};

}  // namespace bellhop
