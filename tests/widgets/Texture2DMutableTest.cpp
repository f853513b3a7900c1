/*
 * Pixels are written into textures in memory, sent on with apply, and compared both as the texture
 * reads them back and as the screen shows them. The two can differ, because a format drops bits
 * and the GPU widens what is left in its own way. Losing the GL context checks that the texture
 * can restore the picture from its own bytes.
 */
#include <gtest/gtest.h>

#include "support/Stage.h"
#include "widgets/Texture2DMutable.h"

namespace clinic {
namespace {

/// Three pixels wide, so that rows of one or two bytes a pixel end off a word boundary.
Ref<Texture2DMutable> blank(PixelFormat format = PixelFormat::RGBA8888, std::size_t bytesPerPixel = 4) {
  // Format and size are passed separately, so that a test can make them disagree.
  return Texture2DMutable::initWithData(Texture2DMutable::Bytes(6 * bytesPerPixel), format, 3, 2);
}

TEST(Texture2DMutable, EachFormatKeepsWhatItCanOfAColourAndDrawsIt) {
  struct Case {
    PixelFormat format;
    std::size_t bytes;
    Color written, read, drawnOnWhite;
  };
  Stage stage;
  // One white pixel stretched over the whole screen, so that a see-through colour has a known one
  // to blend with.
  stage.layer().add<Sprite>({.at = kCentre, .scale = 2000}, make<ImageTexture>(Image(1, 1, kWhite)));
  // RGB565 keeps 5 bits of red, so 255 reads as 248 but is drawn as 255. A8 keeps only alpha and
  // draws black: 40 over white leaves 215. RGBA4444 cuts 47 to 2, which widens to 34. RGB5A1 has
  // one bit of alpha, and an alpha of 1 already sets it.
  for (const Case& c : {Case{PixelFormat::RGBA8888, 4, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
                        {PixelFormat::RGB565, 2, {255, 255, 7, 0}, {248, 252, 0}, {255, 255, 0}},
                        {PixelFormat::A8, 1, {10, 20, 30, 40}, {255, 255, 255, 40}, {215, 215, 215}},
                        {PixelFormat::RGBA4444, 2, {255, 16, 47}, {255, 17, 34}, {255, 17, 34}},
                        {PixelFormat::RGB5A1, 2, {7, 255, 255, 1}, {0, 248, 248}, {0, 255, 255}}}) {
    const auto texture = blank(c.format, c.bytes);
    texture->setAliased();
    Sprite* sprite = stage.layer().add<Sprite>({.scale = 10, .anchor = Vec2{0, 0}}, texture);
    // Draws the blank pixels first, so that the change has to replace what the GPU already has.
    stage.screenshot();

    EXPECT_TRUE(texture->setPixelAt({1.9f, 1}, c.written));
    texture->apply();
    EXPECT_EQ(texture->pixelAt({1, 1}), c.read);
    // Pixel (1, 1) is in the lower of the two rows, so at ten units a pixel its middle is at (15,
    // 5).
    EXPECT_EQ(stage.colorAt({15, 5}), c.drawnOnWhite);
    stage.loseContext();
    EXPECT_EQ(stage.colorAt({15, 5}), c.drawnOnWhite);
    sprite->removeFromParent();
  }
}

// Once the GPU has the pixels, only the box around each change goes again: its rows must land where they belong.
TEST(Texture2DMutable, ChangesAfterTheFirstDrawShowInPlaceAndOutliveALostContext) {
  constexpr int kWidth = 4, kHeight = 3;
  Stage stage;
  const auto texture = Texture2DMutable::initWithData(Texture2DMutable::Bytes(kWidth * kHeight * 4),
                                                      PixelFormat::RGBA8888, kWidth, kHeight);
  texture->setAliased();
  texture->fill(kWhite);
  texture->apply();
  stage.layer().add<Sprite>({.scale = 10, .anchor = Vec2{0, 0}}, texture);
  const auto expectShown = [&](const std::string& when) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Vec2 cell{static_cast<float>(x), static_cast<float>(y)};
        EXPECT_EQ(stage.colorAt({10 * cell.x + 5, 10 * static_cast<float>(kHeight - 1 - y) + 5}),
                  texture->pixelAt(cell))
            << when << " at " << x << ", " << y;
      }
    }
  };
  expectShown("first draw");

  // The boxes are in turn part of two rows, a full row, one pixel, the whole texture, and a block
  // of three rows whose points come out of order.
  const std::vector<std::vector<Vec2>> changes{
      {{1, 0}, {2, 1}}, {{0, 2}, {3, 2}}, {{3, 0}}, {{0, 0}, {3, 2}}, {{2, 2}, {1, 1}, {2, 0}}};
  // Ten steps of 40 wrap round at 256 and still give ten different shades: 240 is followed by 24.
  std::uint8_t shade = 0;
  for (const std::vector<Vec2>& change : changes) {
    for (const Vec2 cell : change)
      texture->setPixelAt(cell, {shade += 40, 100, static_cast<std::uint8_t>(255 - shade)});
    texture->apply();
    expectShown(fmt::format("after {} changes", change.size()));
  }
  stage.loseContext();
  expectShown("after a lost context");
}

TEST(Texture2DMutable, HasNoPixelsOutsideItselfOrWithoutABuffer) {
  const auto texture = blank();
  texture->fill(kWhite);
  for (const Vec2 outside : {Vec2{-0.5f, 0}, {0, -0.5f}, {3, 0}, {0, 2}}) {
    EXPECT_FALSE(texture->setPixelAt(outside, kBlack));
    EXPECT_EQ(texture->pixelAt(outside), kTransparent);
  }
  // Hands back the old bytes, 3 * 2 * 4 = 24 of them, and leaves the texture without a buffer.
  EXPECT_EQ(texture->setTexData({}), Texture2DMutable::Bytes(24, 255));
  EXPECT_FALSE(texture->setPixelAt({0, 0}, kBlack));
  EXPECT_EQ(blank(PixelFormat::RGBA8888, 2), nullptr);
}

TEST(Texture2DMutable, CopiesHavePixelsOfTheirOwn) {
  const auto original = blank();
  original->setPixelAt({0, 0}, kWhite);
  const auto twin = original->copy();
  const auto plain = std::dynamic_pointer_cast<ImageTexture>(original->copyMutable(false));
  const auto shifted = blank();
  // At (2, 1) only the source's pixel (0, 0) still fits, in the last cell.
  shifted->copy(*original, {2, 1});
  original->fill(kBlack);

  EXPECT_EQ(twin->pixelAt({0, 0}), kWhite);
  EXPECT_EQ(plain->image().pixels.front(), kWhite);
  EXPECT_EQ(shifted->pixelAt({2, 1}), kWhite);
}

}  // namespace
}  // namespace clinic
