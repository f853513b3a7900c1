// Comparisons of points, scales and colours that allow for rounding.
#pragma once

#include <gmock/gmock.h>

#include "support/Stage.h"

namespace clinic {

/// For a Vec2 or a Scale.
MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

MATCHER_P3(IsColor, r, g, b, "") {
  return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

}  // namespace clinic
