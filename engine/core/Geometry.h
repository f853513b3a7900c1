// Points, sizes, rectangles and transforms. The origin is at the lower left and y runs up.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

constexpr float toRadians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float toDegrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

template <class T>
constexpr T mix(T from, T to, float share) {
  return share == 1 ? to : from + (to - from) * share;
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  /// Degrees, counter-clockwise from the x axis.
  float angle() const { return toDegrees(std::atan2(y, x)); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

/// A pair of scale factors. A single number stands for both.
struct Scale {
  float x;
  float y;

  constexpr Scale(float both = 1) : x(both), y(both) {}
  constexpr Scale(float x, float y) : x(x), y(y) {}

  constexpr Scale operator+(Scale other) const { return {x + other.x, y + other.y}; }
  constexpr Scale operator-(Scale other) const { return {x - other.x, y - other.y}; }
  constexpr Scale operator*(Scale other) const { return {x * other.x, y * other.y}; }
  constexpr bool operator==(const Scale&) const = default;
};

/// Edges belong to the rectangle, so one of no size still holds its point.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
  static constexpr Rect around(Vec2 centre, Size size) { return at(centre - size.centre(), size); }

  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return origin() + size().centre(); }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }

  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return other.x <= right() && x <= other.right() && other.y <= top() && y <= other.top();
  }
  /// The part that both cover; of no size if there is none.
  Rect overlap(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y, b x + d y) + shift.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1;
  Vec2 shift;

  /// Scales, then turns counter-clockwise, then shifts.
  static Affine of(Vec2 shift, float degrees, Scale scale);

  constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + shift.x, b * p.x + d * p.y + shift.y}; }
  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d,
            (*this)(inner.shift)};
  }
  /// The smallest upright rectangle around the mapped one.
  Rect bounds(const Rect& rect) const;
  /// Whether it flattens everything to a line or a point. Such a transform has no inverse.
  bool isFlat() const { return !(std::abs(a * d - b * c) > 1e-10f); }
  std::optional<Affine> inverse() const;
};

}  // namespace engine
