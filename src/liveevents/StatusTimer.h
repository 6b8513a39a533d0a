#pragma once

#include "core/timers/TimerMgr.h"

namespace bellhop {

// The one pending timer with which an event waits for its end or its next opening. The game's pause does not stop it.
class StatusTimer {
public:
    void Arm(double seconds, Action action) {
        timer.Reset();
        timer = TimerMgr::Instance().AddTimer(static_cast<float>(seconds), std::move(action), false);
    }
    void Cancel() { timer.Reset(); }

private:
    TimerData timer;
};

}  // namespace bellhop
