#pragma once

#include <cstdint>

// The frame clock. It stands still between frames and knows nothing of the game's own pause.
namespace bellhop::Time {

inline constexpr int kFrameRate = 60;
inline constexpr float kFixedDelta = 0.02f;

// The length of this frame in seconds, capped so that a stall is no jump.
float Delta();
// The sum of all frames so far.
double Elapsed();
int64_t FrameCount();

// For the loop.
void BeginFrame(float delta);

}  // namespace bellhop::Time
