/*
 * Bends progress between 0 and 1 along a named curve. Only the in forms are written as formulas;
 * Eased gets the out and in-out forms by mirroring them.
 */
#include "engine/animation/Ease.h"

namespace bellhop {
namespace {

// This is the out form, four parabolas that each rest on their own floor; In turns it round.
float Bounce(float t) {
    const auto arc = [t](float middle, float floor) {
        return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + floor;
    };
    return t < 1 / 2.75f      ? arc(0, 0)
           : t < 2 / 2.75f    ? arc(1.5f, 0.75f)
           : t < 2.5f / 2.75f ? arc(2.25f, 0.9375f)
                              : arc(2.625f, 0.984375f);
}

float In(Ease curve, float t) {
    switch (curve) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        default: return 1 - Bounce(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Step) return 0;
    // OutQuad is 6 and InSine 2, so the form is 4 % 3 = 1 and the curve 6 - 1 = 5, InQuad. At 0.5
    // that gives 1 - 0.25 = 0.75.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto curve = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return In(curve, t);
    if (form == 1) return 1 - In(curve, 1 - t);
    return t < 0.5f ? In(curve, 2 * t) / 2 : 1 - In(curve, 2 - 2 * t) / 2;
}

}  // namespace bellhop
