// A coarse map of where a picture is transparent and where it is opaque, in pixels from its lower-left corner.
#pragma once

#include <vector>

#include "render/Image.h"

namespace engine {

/// Its rectangles don't overlap, and the picture is transparent outside them, also when it is filtered.
struct Coverage {
  static Coverage of(const Image& image);
  /// For a picture about which nothing is known.
  static Coverage unknown(Size size) { return {.mixed = {Rect::at({}, size)}}; }

  /// The large opaque parts.
  std::vector<Rect> solid;
  std::vector<Rect> mixed;
};

}  // namespace engine
