#include "engine/platform/Clock.h"

#include <atomic>
#include <chrono>

namespace bellhop::Clock {
namespace {

const auto kProgramStart = std::chrono::steady_clock::now();

std::atomic<bool> simulated = false;
std::atomic<DateTime> simulatedStart;
std::atomic<double> simulatedSeconds = 0;

}  // namespace

DateTime Now() {
    if (simulated) return simulatedStart.load().AddSeconds(simulatedSeconds);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

double RealTime() {
    if (simulated) return simulatedSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

void Simulate(DateTime now) {
    simulatedStart = now;
    simulatedSeconds = 0;
    simulated = true;
}

void Advance(double seconds) {
    simulatedSeconds += seconds;
}

void Shift(double seconds) {
    simulatedStart = simulatedStart.load().AddSeconds(seconds);
}

}  // namespace bellhop::Clock
