/*
 * Supplies a small value type for 2D arithmetic. The plain operators return new vectors, the
 * compound ones change their left side, and length, normalized and distance are built on them.
 */
#pragma once

#include <cmath>

namespace eng {

// 2D vector in float, as the game's numbers are single precision.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares both components exactly, with no tolerance; a vector holding NaN is not even equal
    // to itself.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root when two lengths are only compared.
    constexpr float length_squared() const { return x * x + y * y; }
    // Zero stays zero instead of turning into NaN.
    Vec2 normalized() const {
        float len = length();
        // Also reached when the squares of very small components underflow to zero.
        if (len <= 0.0f) return {};
        return {x / len, y / len};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

}  // namespace eng
