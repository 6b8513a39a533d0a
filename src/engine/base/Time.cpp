/*
 * Keeps the frame clock: BeginFrame moves it on, and the other functions read what it stored.
 */
#include "engine/base/Time.h"

namespace bellhop::Time {
namespace {

constexpr float kLongestFrame = 0.1f;

float frameDelta = 0;
double elapsed = 0;
int64_t frameCount = 0;

}  // namespace

float Delta() {
    return frameDelta;
}

double Elapsed() {
    return elapsed;
}

int64_t FrameCount() {
    return frameCount;
}

void BeginFrame(float delta) {
    // A delta of 0.5 counts as 0.1, in the elapsed sum too.
    frameDelta = delta < kLongestFrame ? delta : kLongestFrame;
    elapsed += frameDelta;
    ++frameCount;
}

}  // namespace bellhop::Time
