// What a timer tick and an event dispatch cost. Exits with 1 when either allocates.
#include <chrono>
#include <cstdio>

#include "Allocations.h"
#include "core/events/EvtManager.h"
#include "core/timers/TimerMgr.h"
#include "engine/base/Time.h"

namespace bellhop {
namespace {

struct Listener : Tracked {
    void Count() { ++calls; }
    long calls = 0;
};

// Passes when the process-wide count of operator new stood still over the rounds and the witness
// was called at least once; without the witness, work that reached no handler would pass too.
template <class Work>
bool RunsWithoutAllocating(const char* name, const Listener& witness, Work work) {
    constexpr int kRounds = 200'000;
    const long allocationsBefore = AllocationCount();
    const long callsBefore = witness.calls;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) work();
    const std::chrono::duration<double, std::nano> taken = std::chrono::steady_clock::now() - start;
    const long allocations = AllocationCount() - allocationsBefore;
    std::printf("%s: %.0f ns, %ld allocations in %d rounds\n", name, taken.count() / kRounds, allocations, kRounds);
    return allocations == 0 && witness.calls > callsBefore;
}

bool Measure() {
    // Static, because both singletons are handed pointers to these listeners and nothing here
    // takes them back before Measure returns.
    static Listener listeners[10];
    TimerMgr& timers = TimerMgr::Instance();
    EvtManager& events = EvtManager::Instance();
    for (Listener& listener : listeners) {
        events.AddListener(EvtName::OnUnlimitedEnergyMode, {&listener, &Listener::Count});
        timers.AddUpdate({&listener, &Listener::Count});
        // Over ten listeners this makes 100 loop timers, at 0.1 to 1.0, and 100 plain ones, at 1.0
        // to 10.0; the last flag is true for even i.
        for (int i = 1; i <= 10; ++i) {
            timers.AddLoopTimer(0.1f * i, {&listener, &Listener::Count}, false, TimerMgr::kEndless, i % 2 == 0);
            timers.AddTimer(1.0f * i, {&listener, &Listener::Count});
        }
    }
    Time::BeginFrame(1.0f / Time::kFrameRate);
    // Both results are stored before they are combined, so that the dispatch is still measured and
    // printed when the tick fails.
    const bool ticks = RunsWithoutAllocating("a tick of 100 timers", listeners[0], [&] { timers.Update(); });
    const bool dispatches = RunsWithoutAllocating("a dispatch to 10 handlers", listeners[0],
                                                  [&] { events.DispatchEvent(EvtName::OnUnlimitedEnergyMode); });
    return ticks && dispatches;
}

}  // namespace
}  // namespace bellhop

int main() {
    return bellhop::Measure() ? 0 : 1;
}
