/*
 * Keeps coroutines going across frames on behalf of scene objects. The coroutine lives in a shared
 * state, held by the Routine handle and, once started, by the running list too, so dropping the
 * handle does not stop it. Start runs the body up to its first wait; RunFrame then counts the
 * waits down, resumes what is due and drops what has ended.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineRunner.h"

namespace bellhop {

struct Routine::State {
    explicit State(std::coroutine_handle<promise_type> frame) : handle(frame) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { handle.destroy(); }

    std::coroutine_handle<promise_type> handle;
    Ref<Object> owner;
    // The owner's count as it was at Start. Once the two differ the routine is over, even if the
    // object is active again.
    int ownerDeactivations = 0;
    int64_t lastFrame = 0;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<Routine::State>>& Running() {
    static Immortal<std::vector<std::shared_ptr<Routine::State>>> running;
    return *running;
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.state = std::make_shared<State>(std::coroutine_handle<promise_type>::from_promise(*this));
    return routine;
}

void Routine::Stop() {
    if (state) state->stopped = true;
}

bool Routine::IsRunning() const {
    return state && RoutineRunner::IsRunning(*state);
}

bool RoutineRunner::IsRunning(const Routine::State& state) {
    return !state.stopped && !state.handle.done() && state.owner &&
           state.owner->deactivations == state.ownerDeactivations;
}

void RoutineRunner::Resume(Routine::State& state) {
    state.lastFrame = Time::FrameCount();
    state.handle.resume();
}

void RoutineRunner::Start(Routine& routine, Object& owner) {
    if (!routine.state || !owner.activeInTree) return;
    routine.state->owner = &owner;
    routine.state->ownerDeactivations = owner.deactivations;
    Running().push_back(routine.state);
    Resume(*routine.state);
}

void RoutineRunner::RunFrame() {
    auto& running = Running();
    // Resumed code may start routines and so grow the list: hence the index, and a size read
    // afresh. The newcomers carry this frame's lastFrame and are passed over.
    for (size_t i = 0; i < running.size(); ++i) {
        Routine::State& state = *running[i];
        if (!IsRunning(state) || state.lastFrame == Time::FrameCount()) continue;
        float& wait = state.handle.promise().wait;
        wait -= Time::Delta();
        // Three frames make 0.05 s, whatever the rounding.
        if (wait <= 1e-5f) Resume(state);
    }
    std::erase_if(running, [](const auto& state) { return !IsRunning(*state); });
}

}  // namespace bellhop
