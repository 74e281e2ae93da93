// Geometry: the plain value types of the engine — points, sizes, rectangles,
// colours and the axis-aligned transform that places a node in its parent.
// Design units; origin bottom left, y up.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0; // design units
    float y = 0; // design units
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;  // design units
    float height = 0; // design units
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin; // bottom-left corner
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    // Edges count as inside, so a touch on a button's border still presses it.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

namespace colors {
constexpr Color3B White{255, 255, 255};
constexpr Color3B Black{0, 0, 0};
constexpr Color3B Yellow{255, 255, 0};
constexpr Color3B Red{255, 0, 0};
} // namespace colors

// A transform without rotation: p' = (a·x + tx, d·y + ty). Nodes scale and move
// but never rotate, so every drawn quad stays an axis-aligned rectangle.
struct Transform {
    float a = 1, d = 1;   // scale in x and y (negative mirrors)
    float tx = 0, ty = 0; // translation, design units
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + tx, d * p.y + ty}; }
    // this ∘ inner: first inner, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a, d * inner.d, a * inner.tx + tx, d * inner.ty + ty};
    }
    constexpr Transform inverse() const {
        float ia = a != 0 ? 1.0f / a : 0.0f;
        float id = d != 0 ? 1.0f / d : 0.0f;
        return {ia, id, -tx * ia, -ty * id};
    }
    // The axis-aligned box of a transformed rectangle.
    constexpr Rect applyRect(const Rect& r) const {
        Vec2 p0 = apply(r.origin);
        Vec2 p1 = apply({r.getMaxX(), r.getMaxY()});
        float x0 = std::min(p0.x, p1.x), x1 = std::max(p0.x, p1.x);
        float y0 = std::min(p0.y, p1.y), y1 = std::max(p0.y, p1.y);
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

} // namespace engine
