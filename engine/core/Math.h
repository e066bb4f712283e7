// Small value types of the 2D engine: points, sizes, rectangles, colours and the
// 2D affine transform that places every node in its parent.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Operators work component by component and check nothing: dividing by 0 gives infinities or NaN,
// which isFinite() reports.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // An exact comparison without tolerance: results that differ by rounding are unequal, and a
    // vector holding NaN does not equal itself.
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }

    // The squares can overflow although both components are finite: a component past about 1.8e19
    // makes the length infinite.
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
    [[nodiscard]] bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
};

/// An axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    [[nodiscard]] constexpr float getMinX() const { return origin.x; }
    [[nodiscard]] constexpr float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float getMidX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float getMinY() const { return origin.y; }
    [[nodiscard]] constexpr float getMaxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float getMidY() const { return origin.y + size.height / 2; }

    /// Inclusive on every edge, so a rectangle of size 0 contains its origin.
    [[nodiscard]] constexpr bool containsPoint(Vec2 p) const {
        // With a negative width or height no point passes, since the maximum then lies below the
        // minimum. A NaN coordinate fails too.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    /// True when the two rectangles overlap or touch.
    [[nodiscard]] constexpr bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the answer. For x ranges 0..10 and 10..20, 10
        // < 10 is false, so there is no gap and touching counts.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& r) const { return origin == r.origin && size == r.size; }
};

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3B o) const { return !(*this == o); }

    // Only declared here, because Color3B is still incomplete inside its own body; the inline
    // definitions after the struct supply the values.
    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};

struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(Color4B o) const { return !(*this == o); }
};

struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    constexpr bool operator==(Color4F o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

/// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults are the identity. then() and inverse() fill these six by position, so their
    // order must stay a, b, c, d, tx, ty.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Returns this transform followed by `outer` (first this, then outer).
    [[nodiscard]] constexpr AffineTransform then(const AffineTransform& outer) const {
        // Order matters. Scaling by 2 and then moving by 5 along x takes x = 1 to 7 (tx = 5);
        // moving first and then scaling takes it to 12 (tx = 2 * 5 = 10).
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }
    // The signed factor by which areas grow: negative when the transform mirrors, 0 when it
    // flattens the plane to a line or a point.
    [[nodiscard]] constexpr float determinant() const { return a * d - b * c; }
    /// True when the transform can be inverted (its determinant is finite and
    /// not vanishingly small).
    [[nodiscard]] bool isInvertible() const {
        const float det = determinant();
        // A uniform scale of s has determinant s * s: 0.001 gives 1e-6 and passes, 1e-7 gives
        // 1e-14 and fails.
        return std::isfinite(det) && std::fabs(det) > 1e-12f;
    }
    /// The inverse; only meaningful when isInvertible().
    [[nodiscard]] AffineTransform inverse() const {
        // A determinant of 0 turns the divisions below into infinities or NaN, hence the
        // precondition. For scale 2 with tx = 10 the determinant is 4, ia = 2 / 4 = 0.5 and the
        // new tx is -(0.5 * 10) = -5, so 12 maps back to 1.
        const float det = determinant();
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// The axis-aligned box of the transformed rectangle.
    [[nodiscard]] Rect applyToRect(const Rect& r) const;
};

inline Rect AffineTransform::applyToRect(const Rect& r) const {
    // All four corners are needed, since a rotation can make any of them the extreme one. A
    // quarter turn (a = 0, b = 1, c = -1, d = 0) takes a 4 by 2 rectangle at the origin to x -2..0
    // and y 0..4, a box 2 wide and 4 high.
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::fmin(minX, q.x);
        maxX = std::fmax(maxX, q.x);
        minY = std::fmin(minY, q.y);
        maxY = std::fmax(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Multiply degrees by this to get radians: 90 becomes about 1.5708.
inline constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace engine
