// Pixels in memory, and PNG files. Pixels are premultiplied, and the first row is the top one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int width, int height, Color fill = kTransparent)
      : width(width),
        height(height),
        pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

  Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  /// `y` counts from the bottom, like everything else in the game.
  Color& at(int x, int y) { return pixels[index(x, y)]; }
  Color at(int x, int y) const { return pixels[index(x, y)]; }

  /// These give nothing for a damaged file, or for one too large to be a texture.
  static std::optional<Image> fromPng(std::string_view file);
  static std::optional<Size> sizeOfPng(std::string_view file);
  /// Whether every chunk that the pixels need is there, with its checksum. Much quicker than decoding, and it finds
  /// nearly every file that would fail to decode: only one whose compressed pixels were spoilt with care passes.
  static bool isWholePng(std::string_view file);
  /// With alpha.
  std::string toPng() const;

 private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>((height - 1 - y) * width + x); }
};

}  // namespace engine
