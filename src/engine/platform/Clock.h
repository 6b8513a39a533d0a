#pragma once

#include "engine/platform/DateTime.h"

// The device's two clocks. They are the system's, unless a driven run has taken them over. Any thread may read them.
namespace bellhop::Clock {

DateTime Now();
// Seconds since the program began. Unlike the frame clock it goes on while the game is suspended.
double RealTime();

// From now on the clocks start at `now` and move only by Advance.
void Simulate(DateTime now);
void Advance(double seconds);
// Resets a simulated wall clock, as a player could, without touching the real-time counter.
void Shift(double seconds);

}  // namespace bellhop::Clock
