/*
 * Steps towards points, measures angles, and builds, inverts and bounds affine maps.
 */
#include "engine/base/Math.h"

namespace bellhop {

Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep) {
    const float distance = Distance(from, target);
    // The test for 0 matters when maxStep is negative: it prevents a division by zero.
    return distance <= maxStep || distance == 0 ? target : from + (target - from) * (maxStep / distance);
}

float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = Length(a) * Length(b);
    // Rounding can push the quotient just past 1, where acos gives not-a-number.
    return lengths > 1e-12f ? std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) / kRadiansPerDegree : 0;
}

Affine Affine::From(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(rotation * kRadiansPerDegree);
    const float cosine = std::cos(rotation * kRadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // Direction leaves the origin out, so it can be used before that is set. For scale 2 and
    // origin (6, 0) the inverse has scale 0.5 and origin (-3, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values add up the farthest corner on each axis: a quarter turn makes half sizes (2,
    // 1) reach (1, 2).
    const Vec2 reach{std::abs(x.x * half.x) + std::abs(y.x * half.y), std::abs(x.y * half.x) + std::abs(y.y * half.y)};
    return {center - reach, center + reach};
}

}  // namespace bellhop
