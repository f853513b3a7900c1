/*
 * Draws a picture as a grid of three by three cells, moving only the far two cuts on each axis by
 * what the node has grown.
 */
#include "scene/NineSlice.h"

#include <array>

namespace engine {

void NineSlice::draw(Renderer& renderer, const Affine& toWorld) {
  using Cuts = std::array<Vec2, 4>;
  const Vec2 farCorner{natural_.width, natural_.height};
  const Vec2 growth = Vec2{size().width, size().height} - farCorner;
  const Cuts inPicture{Vec2{}, middle_.origin(), Vec2{middle_.right(), middle_.top()}, farCorner};
  // With a picture 100 wide, a middle from 40 to 60 and a node 150 wide, the cuts 0, 40, 60, 100
  // become 0, 40, 110, 150.
  const Cuts inNode{inPicture[0], inPicture[1], inPicture[2] + growth, inPicture[3] + growth};

  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const Cuts& cuts) {
        return Rect{cuts[column].x, cuts[row].y, cuts[column + 1].x - cuts[column].x, cuts[row + 1].y - cuts[row].y};
      };
      drawPart(renderer, toWorld, cell(inPicture), cell(inNode));
    }
  }
}

}  // namespace engine
