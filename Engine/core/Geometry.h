/*
 * Small value types for positions, extents, boxes and colours, with the arithmetic that layout and
 * hit tests need. Numbers of mixed kinds become float as a Vec2, Size or Rect is built, and the
 * operators then work on floats alone. Rect keeps just an origin and a size and derives its edges
 * from them, so its tests and intersection() stay consistent when either changes. Nothing here
 * rejects a negative size; isEmpty() is how a caller finds one.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

// Coordinates may be written as any kind of number: {120, width * 0.5}.
template <class T>
concept Number = std::is_arithmetic_v<T>;

// A point or a displacement. The origin is bottom left and y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // The casts let braces mix ints and doubles, which would otherwise be refused as narrowing.
  // Inside the parentheses x and y mean the parameters, not the fields.
  constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Compares exactly, without tolerance, so results of different float calculations may differ in
  // the last bit.
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
  float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto width, Number auto height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
  constexpr bool operator==(const Size&) const = default;

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  // One side of zero or less is enough: 10 by 0 is empty.
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
  constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
      : origin(x, y), size(width, height) {}

  constexpr bool operator==(const Rect&) const = default;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }

  // Edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  // Touching edges count here too: boxes spanning 0 to 10 and 10 to 15 in x intersect, although
  // their intersection has width 0 and isEmpty() holds for it.
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
  }
  constexpr Rect intersection(const Rect& other) const {
    const float x = std::max(left(), other.left());
    const float y = std::max(bottom(), other.bottom());
    // Clamped to zero for boxes that lie apart: with x spans 0 to 10 and 20 to 25, x is 20 and the
    // smaller right edge 10, so the width is 0 rather than -10. The origin is then no shared
    // point.
    return {x, y, std::max(0.f, std::min(right(), other.right()) - x), std::max(0.f, std::min(top(), other.top()) - y)};
  }
};

// Red, green, blue and alpha from 0 to 255.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color() = default;
  constexpr Color(int r, int g, int b, int a = 255)
      : r(static_cast<uint8_t>(r)), g(static_cast<uint8_t>(g)), b(static_cast<uint8_t>(b)), a(static_cast<uint8_t>(a)) {}
  // Takes 0xRRGGBB: 0xFF8000 gives 255, 128, 0. Higher bits are masked off, and alpha stays 255.
  static constexpr Color fromHex(uint32_t rgb) { return Color(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Gray{166, 166, 166};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Yellow{255, 255, 0};
// Equality compares all four channels, so this differs from White.withAlpha(0), though both are
// fully transparent.
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

// Anchor points, as fractions of a node's size.
namespace anchors {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5};
inline constexpr Vec2 Center{0.5, 0.5};
inline constexpr Vec2 Right{1, 0.5};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5, 1};
inline constexpr Vec2 TopRight{1, 1};
}  // namespace anchors

}  // namespace engine
