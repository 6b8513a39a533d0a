#pragma once

#include <cmath>

// Plane geometry and colours. The game is flat, so these few types are all the algebra that it needs.
namespace bellhop {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{};

struct Rect {
    Vec2 min;
    Vec2 max;

    bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    constexpr Rect Intersection(const Rect& r) const {
        return {{min.x > r.min.x ? min.x : r.min.x, min.y > r.min.y ? min.y : r.min.y},
                {max.x < r.max.x ? max.x : r.max.x, max.y < r.max.y ? max.y : r.max.y}};
    }
};

// Unlike std::clamp this allows low > high, and then answers low for values below it.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}
// Not-a-number, as from 0 / 0, gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

// Never overshoots, and lands exactly on the target.
Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep);
// In degrees, 0 to 180; 0 when either vector is zero.
float AngleBetween(Vec2 a, Vec2 b);

// An affine map: where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    // Scales, then rotates (degrees, anticlockwise), then moves.
    static Affine From(Vec2 position, float rotation, Vec2 scale);

    constexpr Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
    }
    constexpr float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A map that flattens the plane (scale 0) has no inverse; the answer then sends everything to the origin.
    Affine Inverse() const;
    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
};

}  // namespace bellhop
