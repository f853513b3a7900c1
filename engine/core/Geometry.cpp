/*
 * Finds where rectangles overlap, and builds, applies to rectangles and inverts the transforms
 * that place things.
 */
#include "core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::overlap(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Spans that lie apart give a negative length, which becomes 0: for 0 to 2 and 5 to 6 it is 2 -
  // 5 = -3.
  return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
          std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Affine Affine::of(Vec2 shift, float degrees, Scale scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, shift};
  const float cos = std::cos(toRadians(degrees));
  const float sin = std::sin(toRadians(degrees));
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, shift};
}

Rect Affine::bounds(const Rect& rect) const {
  // Adds the extents of both mapped sides: a quarter turn makes 4 by 2 into 2 by 4.
  const Size size{std::abs(a * rect.width) + std::abs(c * rect.height),
                  std::abs(b * rect.width) + std::abs(d * rect.height)};
  return Rect::around((*this)(rect.centre()), size);
}

std::optional<Affine> Affine::inverse() const {
  if (isFlat()) return std::nullopt;
  const float determinant = a * d - b * c;
  Affine result{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
  // The result's own shift is still zero here, so this call applies just the inverted matrix.
  result.shift = -result(shift);
  return result;
}

}  // namespace engine
