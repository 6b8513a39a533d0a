#pragma once

#include <coroutine>
#include <memory>

namespace bellhop {

// What a routine can await. Both resume after the updates of a later frame, whatever the game has paused.
struct NextFrame {};
struct Seconds {
    float seconds;
};

// A function that runs over several frames; Component::StartRoutine runs it up to its first wait.
//
//   Routine Door::Swing() { Open(); co_await Seconds{0.5f}; Close(); }
//
// Take parameters by value. The object is also the handle by which a running routine is stopped.
class Routine {
public:
    struct State;

    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds{0}); }
        std::suspend_always await_transform(Seconds delay) {
            wait = delay.seconds;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        float wait = 0;
    };

    // Both are harmless on an empty handle, and a routine may stop itself: it then ends at its next wait.
    void Stop();
    bool IsRunning() const;

private:
    friend class RoutineRunner;
    std::shared_ptr<State> state;
};

}  // namespace bellhop
