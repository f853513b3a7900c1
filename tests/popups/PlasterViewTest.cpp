/*
 * Checks the plaster view, where a child paints, fills and puts stickers on a cast, and which
 * hands the cut-out picture to its opener when it closes. The fixture is that opener and keeps
 * what it is given. A tab opens a panel, and a swatch in it picks the tool and colour for the next
 * touch on the cast. The outcome is read from pixels on the screen, in the saved photos and in the
 * plaster handed over.
 */
#include <gmock/gmock.h>

#include "popups/Plaster_view_Xdoctor.h"
#include "support/Stage.h"

namespace clinic {
namespace {

// Places on the view.
constexpr Vec2 kHeart{294, 590};
constexpr Vec2 kStar{383, 684};
constexpr Vec2 kStickerLanding{334, 673};
constexpr Vec2 kBrushTab{212, 109};
constexpr Vec2 kFillTab{322, 109};
constexpr Vec2 kStickerTab{432, 109};
constexpr Vec2 kResetTab{542, 109};
constexpr Vec2 kSecondSwatch{243, 188};
constexpr Vec2 kSixthSwatch{443, 188};
constexpr Vec2 kCloseButton{620, 908};

constexpr Color kBlue{11, 64, 175};
constexpr Color kGreen{11, 178, 47};
constexpr const char* kSticker = "ph5_pan_sticker_1.png";

/// The pixel of a cut-out plaster that lay at this point of the view.
Color onPlaster(const Image& plaster, Vec2 point) {
  const float scale = plaster.size().width / 500;  // The opener gets it smaller than the photo.
  const Vec2 pixel = (point - Vec2{335, 633}) * scale + plaster.size().centre();
  return plaster.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

struct PlasterView : testing::Test, Stage, PlasterOpener {
  PlasterView() { layer().setScale({1, 0.85f}); }

  void plasterDecorated(Ref<Texture> plaster) override {
    handedOver.push_back(dynamic_cast<ImageTexture&>(*plaster).image());
  }

  void open() {
    view->open();
    wait(0.7f);
  }
  void tapEach(std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) {
      tapAt(point);
      wait(0.6f);
    }
  }
  void addSticker() { tapEach({kStickerTab, {200, 204}}); }
  // Strokes twenty units along, ten under the point, so the point tested lies within the brush's
  // width and not on its path.
  void scribbleOn(Vec2 point) { drag(point - Vec2{20, 10}, point - Vec2{0, 10}, 0.1f); }
  Image saved(const std::string& file) const { return Image::fromPng(readFile(dataFolder() / file).value()).value(); }

  // Given this fixture as its opener while handedOver is not yet built, so the view must hand
  // nothing over before the constructor is done.
  Plaster_view_Xdoctor* view = layer().add<Plaster_view_Xdoctor>({}, *this);
  std::vector<Image> handedOver;
};

TEST_F(PlasterView, PaintFillAndStickerAreInBothPhotosAndOnThePlaster) {
  open();
  tapEach({kSecondSwatch});
  scribbleOn(kHeart);
  tapEach({kFillTab, kSixthSwatch, kStar});
  addSticker();
  drag(kStickerLanding, {420, 480});
  tapEach({kCloseButton, kCloseButton});

  EXPECT_FALSE(game.paint_popup);
  EXPECT_FALSE(sees("ph5_pop-up.png"));
  ASSERT_EQ(handedOver.size(), 1);
  for (const Image& plaster : {handedOver.front(), saved("Photo_click_0.png")}) {
    EXPECT_EQ(onPlaster(plaster, kHeart), kBlue);
    EXPECT_EQ(onPlaster(plaster, kStar), kGreen);
    const Color heartSticker = onPlaster(plaster, {420, 500});
    EXPECT_TRUE(heartSticker.r > 200 && heartSticker.g < 130);
    EXPECT_EQ(onPlaster(plaster, {520, 850}), kTransparent);
  }
  EXPECT_EQ(saved("Image_Save_Plaster.png").at(383, 684), kGreen);
  EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(PlasterView, TheCastsLinesKeepAFillOutOfTheRegionsAround) {
  open();
  tapEach({kFillTab, kSecondSwatch, {340, 640}});
  EXPECT_EQ(colorAt({340, 640}), kBlue);
  for (const Vec2 neighbour : {kHeart, kStar, {225, 735}, {186, 690}, {310, 790}, {400, 520}}) {
    EXPECT_NE(colorAt(neighbour).r, kBlue.r) << neighbour.x;
  }
}

TEST_F(PlasterView, AToolLastsUntilASwatchOfAnotherTabIsTapped) {
  open();
  // Opening the fill tab picks no tool: the tap on the star fills nothing, and the brush, still
  // blue, paints the heart.
  tapEach({kSecondSwatch, kFillTab, kStar});
  scribbleOn(kHeart);
  EXPECT_EQ(colorAt(kStar), kWhite);
  EXPECT_EQ(colorAt(kHeart), kBlue);

  tapEach({kSixthSwatch, kBrushTab, kStar, kSixthSwatch, kStickerTab});
  scribbleOn(kStar);
  EXPECT_EQ(colorAt(kStar), kWhite);
}

TEST_F(PlasterView, TheSecondPageHasOtherColoursAndATabTurnsBackToTheFirst) {
  open();
  tapEach({kFillTab, {628, 200}, kSixthSwatch, kStar});
  EXPECT_EQ(colorAt(kStar), (Color{255, 191, 11}));
  EXPECT_FALSE(sees("ph5_next.png"));

  tapEach({kStickerTab});
  EXPECT_TRUE(sees("panel_ph5_pan_sticker_5.png"));
  EXPECT_FALSE(sees("panel_ph5_pan_sticker_6.png") || sees("ph5_prvs.png") || sees("ph5_grayscal_2.png"));
}

TEST_F(PlasterView, TheSpongeTakesPaintAndStickersOffEvenAHeldOne) {
  open();
  tapEach({kFillTab, kSecondSwatch, kHeart});
  addSticker();
  press(kStickerLanding);
  // The second finger taps the sponge while the first still holds the sticker; the first finger's
  // later drag must not bring it back.
  down(toWindow(kResetTab), 1);
  dragTo(kStar);
  up();
  up(1);
  EXPECT_FALSE(sees(kSticker));
  EXPECT_EQ(colorAt(kHeart), kWhite);

  tapEach({kFillTab, kSecondSwatch, kHeart, kResetTab});
  EXPECT_EQ(colorAt(kHeart), kWhite);
}

TEST_F(PlasterView, TwoFingersTurnAndScaleAStickerWhileItIsHeld) {
  open();
  addSticker();
  press(kStickerLanding);
  down(toWindow(kStickerLanding + Vec2{70, 0}), 1);
  // The second finger swings from the right of the first to below it, a quarter turn, and from 70
  // to 300 units away. That is over four times the distance, but the sticker stops at twice its
  // size.
  move(toWindow(kStickerLanding + Vec2{0, -300}), 0.3f, 1);
  EXPECT_NEAR(find(kSticker).rotation(), 90, 0.1);
  EXPECT_EQ(find(kSticker).scale(), Scale(2));

  up(1);
  dragTo(kHeart);
  // Lifting the second finger ends the hold as well, so the sticker is upright, in its first size
  // and back where it landed, and the drag doesn't carry it.
  EXPECT_EQ(find(kSticker).rotation(), 0);
  EXPECT_EQ(find(kSticker).scale(), Scale(1));
  EXPECT_EQ(find(kSticker).position(), kStickerLanding);
}

TEST_F(PlasterView, WhileClosedItIgnoresTouchesAndClosedEarlyItStillGivesAWholePlaster) {
  game.Selected_Section = PaintMode::Brush;
  scribbleOn(kHeart);
  tapEach({kSecondSwatch, kFillTab, kCloseButton});
  EXPECT_EQ(heard("Tap Button.mp3"), 0);

  view->open();
  wait(0.2f);
  view->close();
  wait(1);
  EXPECT_FALSE(sees("ph5_pop-up.png"));
  ASSERT_EQ(handedOver.size(), 1);
  EXPECT_EQ(onPlaster(handedOver.front(), kHeart), kWhite);
}

TEST_F(PlasterView, APhotoThatCannotBeWrittenNeverBringsBackAnEarlierOne) {
  // An all-green photo stands for the earlier one; a blue heart at the end proves that the plaster
  // came from the new painting.
  writeFile(dataFolder() / "Image_Save_Plaster.png", Image(768, 1024, kGreen).toPng());
  // A folder in the way of the draft stops the write, whatever the user's rights.
  std::filesystem::create_directories(dataFolder() / "Image_Save_Plaster.png.part" / "occupied");
  open();
  tapEach({kFillTab, kSecondSwatch, kHeart, kCloseButton});
  EXPECT_THAT(log(), testing::HasSubstr("Can't write"));
  EXPECT_EQ(onPlaster(handedOver.at(0), kHeart), kBlue);
}

}  // namespace
}  // namespace clinic
