/*
 * Runs two lists of timers and then the per-frame callbacks, once per Update. A handle shares its
 * timer with the list, and cancelling only empties the callback. The entry itself is swept out
 * after the walk, which lets callbacks cancel or add timers while a list is being walked.
 */
#include "core/timers/TimerMgr.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace bellhop {

struct TimerData::Timer {
    void Fire() {
        // Tells Complate that it is being called from inside this callback, where firing again
        // would recurse.
        firing = true;
        callback();
        firing = false;
    }

    // A one-shot timer is a loop of one.
    void Excute() {
        if (pause || !callback) return;
        delay -= Time::Delta();
        // A repeat of 0 skips the wait: the timer fires at its first tick and is then dropped.
        if (delay > 0 && repeat != 0) return;
        Fire();
        // The overshoot is not carried over: with a loop of 1 second and frames of 0.3, it fires
        // every 1.2 seconds. This also overwrites a delay that the callback set.
        delay = loopDelay;
        if (repeat != TimerMgr::kEndless && --repeat <= 0) callback = nullptr;
    }

    Action callback;
    double delay;  // a float of several days would swallow a frame's time
    float loopDelay;
    int repeat;
    bool pause = false;
    bool firing = false;
};

TimerData::operator bool() const {
    return timer && timer->callback;
}

void TimerData::Reset() {
    if (timer) timer->callback = nullptr;
}

void TimerData::Complate() {
    // The callback may store another timer in this handle.
    const std::shared_ptr<Timer> held = timer;
    if (!held) return;
    if (!held->firing) held->Fire();
    held->callback = nullptr;
}

void TimerData::Pause() {
    if (timer) timer->pause = true;
}

void TimerData::Resume() {
    if (timer) timer->pause = false;
}

float TimerData::Delay() const {
    return timer ? static_cast<float>(timer->delay) : 0;
}

void TimerData::SetDelay(float seconds) {
    if (timer) timer->delay = seconds;
}

TimerData TimerMgr::AddTimer(float delay, Action callback, bool byScale) {
    // The loop delay of 0 is never waited for, since the timer ends after its single firing.
    TimerData handle = AddLoopTimer(0, std::move(callback), false, 1, byScale);
    handle.SetDelay(delay);
    return handle;
}

TimerData TimerMgr::AddLoopTimer(float delay, Action callback, bool firstdo, int repeat, bool byScale) {
    TimerData handle;
    handle.timer = std::make_shared<TimerData::Timer>(TimerData::Timer{std::move(callback), delay, delay, repeat});
    (byScale ? scaleTimerList : timerList).push_back(handle);
    if (firstdo) handle.timer->Fire();
    return handle;
}

void TimerMgr::RemoveUpdate(const Action& action) {
    // Emptied and not erased, so that the positions Update is walking stay valid. One call removes
    // one registration.
    if (const auto found = std::ranges::find(updateBacks, action); found != updateBacks.end()) *found = nullptr;
}

void TimerMgr::Tick(std::vector<TimerData>& timers, bool pausable) {
    // The count is fixed beforehand, so timers added to this list by a callback wait for the next
    // frame. The pause flag is read at each step, so a callback that pauses also stops the timers
    // after it.
    for (size_t i = 0, count = timers.size(); i < count && !(pausable && pause); ++i) timers[i].timer->Excute();
    std::erase_if(timers, [](const TimerData& timer) { return !timer; });
}

void TimerMgr::Update() {
    Tick(scaleTimerList, true);
    Tick(timerList, false);
    // Walking down from the end leaves callbacks added on the way for the next frame.
    for (size_t i = updateBacks.size(); i > 0 && !pause; --i) updateBacks[i - 1]();
    std::erase_if(updateBacks, [](const Action& action) { return !action; });
}

}  // namespace bellhop
