/*
 * Gives the wall time and the seconds since the start, either from the system or from simulated
 * values that Simulate, Advance and Shift move. One flag picks the source for both clocks, so they
 * switch together.
 */
#include "engine/platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace bellhop::Clock {
namespace {

// Unlike the steady clock, this one counts the time for which the computer sleeps.
double SecondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Taken during static initialisation, so RealTime counts from about zero.
const double kProgramStart = SecondsSinceBoot();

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
    return SecondsSinceBoot() - kProgramStart;
}

void Simulate(DateTime now) {
    simulatedStart = now;
    simulatedSeconds = 0;
    // Set last, so that a thread which sees the flag finds the start already stored.
    simulated = true;
}

void Advance(double seconds) {
    simulatedSeconds += seconds;
}

void Shift(double seconds) {
    simulatedStart = simulatedStart.load().AddSeconds(seconds);
}

}  // namespace bellhop::Clock
