/*
 * Draws the same heap of sprites twice, once with textures whose coverage is declared unknown and
 * once with ordinary ones, and compares the two screenshots pixel by pixel.
 */
#include <gtest/gtest.h>

#include "support/Stage.h"

namespace clinic {
namespace {

/// The renderer knows nothing about this one's pixels, so it draws every one of them.
class UnmappedTexture : public ImageTexture {
 public:
  using ImageTexture::ImageTexture;

 private:
  void upload() override { uploadImage(image_, Coverage::unknown(size())); }
};

/// An opaque disc with a soft rim and a hole, in clear corners.
Image board(std::uint8_t red) {
  Image image(413, 397);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
      // Both edges fade over 8 pixels: the disc is opaque up to 187 from its centre and clear from
      // 195, the hole clear up to 25 and opaque from 33.
      const float alpha = std::min(195 - (point - Vec2{206, 198}).length(), (point - Vec2{90, 200}).length() - 25) / 8;
      image.at(x, y) = Color::fromUnit(red / 255.f, point.x / 413, point.y / 397, alpha).premultiplied();
    }
  }
  return image;
}

template <class TextureKind>
Image heapOfBoards() {
  Stage stage;
  for (int i = 0; i < 16; ++i) {
    // Both heaps must get the same random numbers here, or their screenshots could not be
    // compared. Board 0 is turned, faded and flipped at once, the others have fewer of these or
    // none.
    const Placement placement{.at = Vec2{randomBetween(0, 768), randomBetween(0, 1024)},
                              .scale = Scale{randomBetween(0.4f, 2), randomBetween(0.4f, 2)},
                              .rotation = i % 4 == 0 ? 30.f : 0,
                              .opacity = i % 5 == 0 ? 150 : 255};
    stage.layer()
        .add<Sprite>(placement, make<TextureKind>(board(static_cast<std::uint8_t>(16 * i))))
        ->setFlipX(i % 3 == 0);
  }
  return stage.screenshot();
}

TEST(Overdraw, LeavingOutWhatIsClearOrHiddenChangesNoPixel) {
  const Image whole = heapOfBoards<UnmappedTexture>(), trimmed = heapOfBoards<ImageTexture>();
  int different = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    const Color a = whole.pixels[i], b = trimmed.pixels[i];
    // A pixel counts as different if its red, green or blue is off by more than 3.
    different += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 3;
  }
  EXPECT_EQ(different, 0);
}

}  // namespace
}  // namespace clinic
