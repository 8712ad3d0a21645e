// Points, sizes, rectangles, colours and affine transforms. y runs up unless a comment says otherwise.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <type_traits>

namespace sprout {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  float length() const { return std::hypot(x, y); }
};

inline float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
  return from * (1 - share) + to * share;
}

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto width, Number auto height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr bool operator==(const Size&) const = default;
  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

// One factor for both axes, or one for each.
struct Scale {
  float x = 1;
  float y = 1;

  constexpr Scale() = default;
  constexpr Scale(Number auto both) : Scale(both, both) {}
  constexpr Scale(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr bool operator==(const Scale&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
      : Rect(Vec2(x, y), Size(width, height)) {}
  constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

  constexpr bool operator==(const Rect&) const = default;
  constexpr float maxX() const { return x + width; }
  constexpr float maxY() const { return y + height; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

  // Both tests include the edges.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
  }
};

// What two rectangles share, if it has an area.
std::optional<Rect> intersection(const Rect& a, const Rect& b);

// The smallest upright rectangle around the points, of which there is at least one.
Rect boundsOf(const auto& points) {
  bool isFirst = true;
  Vec2 low, high;
  for (const Vec2 p : points) {
    low = isFirst ? p : Vec2(std::fmin(low.x, p.x), std::fmin(low.y, p.y));
    high = isFirst ? p : Vec2(std::fmax(high.x, p.x), std::fmax(high.y, p.y));
    isFirst = false;
  }
  return {low, Size(high.x - low.x, high.y - low.y)};
}

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright rectangle around the transformed one.
  Rect apply(const Rect& rect) const;
  // `inner` is applied first.
  Transform operator*(const Transform& inner) const;
  Transform inverse() const;
};

}  // namespace sprout
