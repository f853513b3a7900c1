/*
 * Checks rendered pixels: drawing order, blending, clipping, textures, labels and recovery from a
 * lost GL context. Most tests place small pictures of plain colours on a stage and read single
 * points or whole screenshots back. The last ones play a real level and compare its picture before
 * and after the loss.
 */
#include "support/Matchers.h"
#include "support/Readings.h"

namespace clinic {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Vec2 kSpot{100, 100};

/// 40 x 40, with a red lower-left, a green upper-left and a blue upper-right quarter.
Image quarters() {
  Image image(40, 40);
  // Row 0 is the bottom one. The lower-right quarter is never written and stays clear, which tells
  // turned and flipped pictures apart.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      image.at(x, y) = kRed;
      image.at(x, y + 20) = kGreen;
      image.at(x + 20, y + 20) = kBlue;
    }
  }
  return image;
}

class Drawing : public testing::Test {
 protected:
  // The picture is white, so tinting it gives exactly the colour asked for.
  Sprite* square(Node& parent, Color color, const Placement& placement) {
    Sprite* sprite = parent.addSprite("white.png", placement);
    sprite->setColor(color);
    return sprite;
  }

  /// The four quarters around a point in reading order, as letters; "." is any other colour.
  std::string quartersAt(Vec2 centre, float reach = 10) {
    std::string letters;
    // Upper left, upper right, lower left, lower right: an untouched quarters.png reads "GBR.".
    // The usual reach of 10 hits the middle of each 20-pixel quarter.
    for (const Vec2 way : {Vec2{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}) {
      const Color color = stage.colorAt(centre + way * reach);
      letters += color == kRed ? 'R' : color == kGreen ? 'G' : color == kBlue ? 'B' : '.';
    }
    return letters;
  }

  // The veil is premultiplied: blue 128 at alpha 128 is full blue at half cover. `layer` refers
  // into the stage, so the stage has to be declared first.
  Stage stage{{{"white.png", Image(40, 40, kWhite)},
               {"veil.png", Image(40, 40, {0, 0, 128, 128})},
               {"quarters.png", quarters()}}};
  Layer& layer = stage.layer();
};

TEST_F(Drawing, GoesByZThenByArrivalWithNegativeZBehindTheParent) {
  Sprite* red = square(layer, kRed, {.at = kSpot, .z = 1});
  square(layer, kGreen, {.at = kSpot});
  // A child's position counts from its parent's lower-left corner, here (80, 80), so the blue
  // square is centred at (120, 100). It overlaps the red one's right half and sticks out by 20.
  square(*red, kBlue, {.at = Vec2{40, 20}, .z = -1});
  EXPECT_EQ(stage.colorAt(kSpot + Vec2{10, 0}), kRed);
  EXPECT_EQ(stage.colorAt(kSpot + Vec2{30, 0}), kBlue);

  // With equal z the green square wins, since it was added later.
  red->setZ(0);
  EXPECT_EQ(stage.colorAt(kSpot), kGreen);
}

TEST_F(Drawing, BlendsPremultipliedAndKeepsOpacityFromChildren) {
  square(layer, kRed, {.at = kSpot});
  Sprite* top = layer.addSprite("veil.png", {.at = kSpot});
  // The veil lets 127 of the red's 255 through and adds its own 128 of blue. Additive blending
  // below keeps the whole red.
  EXPECT_THAT(stage.colorAt(kSpot), IsColor(127, 0, 128));
  top->setBlend(kBlendAdd);
  EXPECT_THAT(stage.colorAt(kSpot), IsColor(255, 0, 128));

  // Opacity 51 is a fifth: the green adds 51, and four fifths of (255, 0, 128) remain, which is
  // (204, 0, 102).
  Sprite* faded = square(layer, kGreen, {.at = kSpot, .opacity = 51});
  EXPECT_THAT(stage.colorAt(kSpot), IsColor(204, 51, 102));
  square(*faded, kBlue, {.at = Vec2{20, 20}});
  // The child stays fully blue under a parent of opacity 0; hiding the parent takes the child away
  // too.
  faded->setOpacity(0);
  EXPECT_EQ(stage.colorAt(kSpot), kBlue);
  faded->hide();
  EXPECT_THAT(stage.colorAt(kSpot), IsColor(255, 0, 128));
}

TEST_F(Drawing, AStencilsClearPixelsStillErase) {
  square(layer, kBlue, {.at = kSpot});
  // The picture is wholly clear, but a destination factor of zero wipes what lies beneath. Leaving
  // out clear pixels as invisible would keep the blue.
  layer.add<Sprite>({.at = kSpot}, make<ImageTexture>(Image(40, 40)))
      ->setBlend({BlendFactor::DstAlpha, BlendFactor::Zero});
  EXPECT_THAT(stage.colorAt(kSpot), IsColor(0, 0, 0));
}

TEST_F(Drawing, APictureIsUprightUntilItIsTurnedFlippedOrCut) {
  Sprite* sprite = layer.addSprite("quarters.png", {.at = kSpot});
  EXPECT_EQ(quartersAt(kSpot), "GBR.");
  sprite->setRotation(90);
  // A positive angle turns clockwise: green goes from the upper left to the upper right.
  EXPECT_EQ(quartersAt(kSpot), "RG.B");
  sprite->setRotation(0);
  sprite->setFlipX(true);
  EXPECT_EQ(quartersAt(kSpot), "BG.R");
  sprite->setTexture(sprite->texture(), {0, 0, 20, 40});
  // The cut leaves the left half, 20 wide, so a reach of 10 would fall on its edge. The flip still
  // holds but does not show, as both columns are alike.
  EXPECT_EQ(quartersAt(kSpot, 5), "GGRR");
}

TEST_F(Drawing, AProgressBarFillsFromTheBottom) {
  layer.add<ProgressBar>({.at = kSpot}, "quarters.png")->run(progressFromTo(1, 0, 100));
  stage.wait(0.5f);
  EXPECT_EQ(quartersAt(kSpot), "..R.");
  stage.wait(0.5f);
  EXPECT_EQ(quartersAt(kSpot), "GBR.");
}

TEST_F(Drawing, ANineSliceStretchesOnlyItsMiddle) {
  // The middle starts at 25 and is 5 wide, which leaves borders of 25 at the left and bottom and
  // 10 at the right and top. The lower-left corner keeps its size, so the colours still meet at
  // (20, 20); stretched as a whole, the picture would be red there.
  layer.add<NineSlice>({.at = kSpot}, "quarters.png", Rect{25, 25, 5, 5})->setSize({200, 200});
  EXPECT_EQ(quartersAt({20, 20}), "GBR.");
  EXPECT_EQ(stage.colorAt({195, 195}), kBlue);
}

TEST_F(Drawing, TheClipHoldsForOneNodeOnASurfaceOfAnySize) {
  struct Window : Node {
    void visit(Renderer& renderer, const Affine& parentToWorld) override {
      renderer.setClip(Rect{100, 200, 100, 200});
      Node::visit(renderer, parentToWorld);
      // Without this the blue square, drawn afterwards, would be cut off as well.
      renderer.setClip(std::nullopt);
    }
  };
  square(layer, kGreen, {.at = kCentre, .scale = 30});
  square(*layer.add<Window>(), kRed, {.at = kCentre, .scale = 30});
  square(layer, kBlue, {.at = Vec2{600, 600}});
  // Half the window's width and a quarter of its height, so the clip of 100 x 200 at (100, 200)
  // becomes 50 x 50 at (50, 50).
  director().setFrameSize({384, 256});

  const Image shot = stage.screenshot();
  EXPECT_EQ(shot.at(50, 50), kRed);
  EXPECT_EQ(shot.at(49, 50), kGreen);
  EXPECT_EQ(std::ranges::count(shot.pixels, kRed), 50 * 50);
  EXPECT_EQ(shot.at(300, 150), kBlue);
}

TEST_F(Drawing, ARenderTextureKeepsWhatWasDrawnUprightAndWithItsAlpha) {
  const auto canvas = make<RenderTexture>(Size{40, 40});
  for (const char* picture : {"veil.png", "quarters.png"}) {
    Sprite sprite(picture);
    sprite.setPosition({20, 20});
    // Without a colour, begin() keeps what the canvas holds: the veil from the first round still
    // shows through the clear quarter of the second picture.
    canvas->begin();
    canvas->draw(sprite);
    canvas->end();
  }
  const Image saved = Image::fromPng(canvas->image().toPng()).value();
  EXPECT_EQ(saved.at(5, 5), kRed);
  EXPECT_EQ(saved.at(35, 5), (Color{0, 0, 128, 128}));

  layer.add<Sprite>({.at = kSpot}, canvas);
  EXPECT_EQ(quartersAt(kSpot), "GBR.");
}

TEST_F(Drawing, SpritesOfOnePictureShareADrawCall) {
  for (float x = 0; x < 50; ++x) layer.addSprite("veil.png", {.at = Vec2{10 * x, 100}});
  // Draws a frame, to which the count below belongs. The 50 sprites overlap, so they must also
  // keep their order within the one call.
  stage.screenshot();
  EXPECT_EQ(renderer().drawCalls(), 1);
}

long inkIn(const Image& image) {
  // Looks at red alone, so white text counts while blue text and a black ground do not.
  return std::ranges::count_if(image.pixels, [](Color pixel) { return pixel.r > 127; });
}

TEST(Label, ShowsItsTextInItsColourWithOneLetterForEachUtf8Sequence) {
  Stage stage;
  const auto inkOf = [&](const std::string& text, Color color = kWhite) {
    Label* label = stage.layer().add<Label>({.at = kCentre}, text, "Arial", 40);
    label->setColor(color);
    const long ink = inkIn(stage.screenshot());
    // Taken away again, or the next measurement would include this text.
    label->removeFromParent();
    return ink;
  };
  const long plain = inkOf("o");
  EXPECT_GT(plain, 100);
  EXPECT_NEAR(inkOf("ooo"), 3 * plain, 20);
  // The letter takes two bytes. Its dots add a little ink, whereas a letter for each byte would
  // add far more.
  EXPECT_NEAR(inkOf("ö"), plain + 30, 25);
  EXPECT_EQ(inkOf("o", kBlue), 0);
  EXPECT_EQ(inkOf(""), 0);
}

TEST(LostContext, EveryKindOfTextureComesBack) {
  Child child(1);
  child.wait(3);
  const auto painted = make<RenderTexture>(Size{40, 40});
  painted->begin(kRed);
  painted->end();
  // The high z keeps both nodes above the level's own pictures.
  child.layer().add<Sprite>({.at = kCentre, .z = 200000}, painted);
  child.layer().add<Label>({.at = kSpot, .z = 200000}, "Brumo", "Arial", 40);
  const Image before = child.screenshot();
  ASSERT_EQ(before.at(384, 512), kRed);

  // Its old GL name will belong to another texture by the time that it is freed.
  Ref<Texture> outlived = make<ImageTexture>(Image(1, 1));
  // Binding gives the texture a GL name in the context that is about to go.
  outlived->bind();
  child.loseContext();
  Ref<Texture> first = make<ImageTexture>(Image(1, 1));
  first->bind();
  child.screenshot();
  // Must not delete by its old name, which may now belong to a texture in use; the second
  // screenshot would then differ.
  outlived.reset();
  EXPECT_TRUE(child.screenshot().pixels == before.pixels);
}

TEST(LostContext, ThePicturesInUseAreDecodedAgainAheadOfTheFirstFrameAndEachOnce) {
  Readings readings;
  Child child(1);
  child.wait(3);
  const Image before = child.screenshot();
  // Drops the readings of the launch, so that those counted below come from the restoring.
  readings.forget();

  child.loseContext();
  textures().finishDecoding();
  const std::multiset<std::string> ahead = readings.begun();
  EXPECT_THAT(ahead, testing::Contains("Level_1_i-pad.png"));
  EXPECT_TRUE(child.screenshot().pixels == before.pixels);
  // Drawing the frame has read nothing more. The next check compares the names with and without
  // repeats, so a file read twice would make the counts differ.
  EXPECT_EQ(readings.begun(), ahead);
  EXPECT_EQ(std::set(ahead.begin(), ahead.end()).size(), ahead.size());
}

}  // namespace
}  // namespace clinic
