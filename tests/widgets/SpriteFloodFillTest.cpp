/*
 * Small pictures written as text are painted by fills and brush strokes, then read back from the
 * screen as text, so that each expectation looks like the picture itself. The easel loads the
 * picture and chooses red before a test begins. Strokes paint only once brush mode is chosen,
 * which the tests do through the shared game state.
 */
#include <gmock/gmock.h>

#include "support/Stage.h"
#include "widgets/SpriteFloodFill.h"

namespace clinic {
namespace {

constexpr Color kRed{200, 11, 11};
constexpr Color kBlue{11, 11, 200};
constexpr const char* kPicture = "picture.png";
constexpr const char* kFillSound = "Color fill tap.mp3";

/// '.' is white, '#' black and '+' grey; the first row is the top one.
Image drawn(const std::vector<std::string>& rows) {
  // The rows must all be as long as the first, since the pixels are written straight through the
  // buffer.
  Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  auto pixel = image.pixels.begin();
  for (const std::string& row : rows) {
    for (const char cell : row) *pixel++ = cell == '.' ? kWhite : cell == '#' ? kBlack : Color{128, 128, 128};
  }
  return image;
}

struct Easel : Stage {
  /// The sound's file only has to be there.
  explicit Easel(const Image& picture)
      : Stage({{kPicture, picture}, {"Pencil_Brush_Main.png", Image(2, 2)}, {kFillSound, Image(1, 1)}}) {
    accepted = paint->createTexture(kPicture);
    paint->Change_Texture(kPicture, kRed);
  }

  /// The screen's lower left corner, written as for `drawn`, with 'r' and 'b' for the paints and '?' for the rest.
  std::vector<std::string> shown(int width, int height) {
    const Image screen = screenshot();
    std::vector<std::string> rows;
    for (int y = height - 1; y >= 0; --y) {
      std::string& row = rows.emplace_back();
      for (int x = 0; x < width; ++x) {
        const Color c = screen.at(x, y);
        row += c == kWhite ? '.' : c == kBlack ? '#' : c == kRed ? 'r' : c == kBlue ? 'b' : '?';
      }
    }
    return rows;
  }

  // Built after the Stage and before the constructor's body, which uses it. With the anchor at its
  // lower left corner, fill points, touches and screen pixels share coordinates.
  SpriteFloodFill* paint = layer().add<SpriteFloodFill>({.anchor = Vec2{0, 0}});
  bool accepted;
};

using testing::ElementsAre;

TEST(SpriteFloodFill, AFillGoesRoundCornersButNotThroughLinesOrDiagonalGaps) {
  Easel easel(drawn({".#...#.", ".#.#.#.", "...#.+.", "####.#.", "...#..#"}));
  // A line, two points just outside, and one that would hit the white cell (0, 0) if -0.5 were cut
  // to 0.
  for (const Vec2 dud : {Vec2{1, 4}, {7, 2}, {2, 5}, {-0.5f, 0}}) easel.paint->fillFromPoint(dud);
  easel.paint->fillFromPoint({0.5f, 4.5f});
  EXPECT_THAT(easel.shown(7, 5), ElementsAre("r#rrr#.", "r#r#r#.", "rrr#r?.", "####r#.", "...#rr#"));

  easel.paint->fillFromPoint({0, 4});  // In the colour that it has already: this must end.
  easel.paint->Change_Texture(kPicture, kBlue);
  easel.paint->fillFromPoint({5, 0});
  easel.paint->fillFromPoint({5, 2});
  EXPECT_THAT(easel.shown(7, 5), ElementsAre("b#bbb#.", "b#b#b#.", "bbb#b?.", "####b#.", "...#bb#"));
  // Grey 128 shades the paint to 128 / 255 of itself: 200 becomes 100 and 11 becomes 6. No red is
  // left under the blue.
  EXPECT_EQ(easel.colorAt({5, 2}), (Color{6, 6, 100}));
}

TEST(SpriteFloodFill, OnlyAFillOfFourStepsDownIsHeard) {
  // The left column has four cells, so its fill takes three steps down, and the fill from the
  // bottom right only climbs. From the top right there are four steps down, and that fill is heard
  // although its cells are red already.
  Easel easel(drawn({".#.", ".#.", ".#.", ".#.", "##."}));
  easel.paint->fillFromPoint({0, 4});
  easel.paint->fillFromPoint({2, 0});
  EXPECT_EQ(easel.heard(kFillSound), 0);
  easel.paint->fillFromPoint({2, 4});
  EXPECT_EQ(easel.heard(kFillSound), 1);
}

TEST(SpriteFloodFill, FillsTheLargestPictureToItsLastCellAndRefusesALargerOne) {
  {
    // A grid of dots breaks every other row into hundreds of spans.
    Image dotted(1030, 770, kWhite);
    for (int y = 0; y < dotted.height; y += 2) {
      for (int x = 0; x < dotted.width; x += 2) dotted.at(x, y) = kBlack;
    }
    Easel easel(dotted);
    easel.paint->fillFromPoint({1030, 770});
    easel.paint->fillFromPoint({1, 1});
    // Brings the last three columns and rows to the screen's corner, where the dot is the one at
    // (1028, 768).
    easel.paint->setPosition({-1027, -767});
    EXPECT_THAT(easel.shown(3, 3), ElementsAre("rrr", "r#r", "rrr"));
  }
  Easel easel(Image(10, 771, kWhite));
  EXPECT_FALSE(easel.accepted);
  EXPECT_THAT(easel.log(), testing::HasSubstr("too large"));
  game.Selected_Section = PaintMode::Brush;
  // These calls only have to return after the picture was refused.
  easel.paint->fillFromPoint({0, 0});
  easel.drag({0, 0}, {50, 50});
  easel.paint->ClearAll(kPicture);
}

TEST(SpriteFloodFill, TheBrushPaintsUpAndRightOfTheFingerAndSparesTheLines) {
  Easel easel(drawn({"...#....", "...#....", "...#....", "...#...."}));
  easel.drag({0, 0}, {8, 0}, 0);
  game.Selected_Section = PaintMode::Brush;
  easel.drag({0, 0}, {1, 0}, 0);
  easel.drag({1, 1}, {5, 1}, 0);
  easel.drag({7, 3}, {500, 3}, 0);
  // The first drag comes before brush mode and the second is only one unit long, so neither shows.
  // The third stamps two by two cells from x = 1 to 4, which reaches column 5.
  EXPECT_THAT(easel.shown(8, 4), ElementsAre("...#...r", ".rr#rr..", ".rr#rr..", "...#...."));
}

TEST(SpriteFloodFill, AStrokeOnAShrunkenLayerEndsAtOnce) {
  Easel easel(drawn({"....", "...."}));
  game.Selected_Section = PaintMode::Brush;
  // The stroke of about 697 units is some 35 million long in the picture at 2e-5 and has no finite
  // length at 0, so it can't be walked unit by unit.
  for (const float scale : {0.f, 2e-5f}) {
    easel.paint->setScale(scale);
    easel.drag({700, 900}, {10, 800}, 0);
  }
  easel.paint->setScale(1);
  EXPECT_THAT(easel.shown(4, 2), ElementsAre("....", "...."));
}

TEST(SpriteFloodFill, ClearingAlsoWashesThePaintOffUntilAColourIsChosen) {
  Easel easel(drawn({"..", ".."}));
  game.Selected_Section = PaintMode::Brush;
  easel.paint->fillFromPoint({0, 0});
  easel.paint->ClearAll(kPicture);
  easel.paint->fillFromPoint({0, 0});
  EXPECT_THAT(easel.shown(2, 2), ElementsAre("..", ".."));

  easel.paint->Change_Texture(kPicture, kBlue);
  easel.drag({0, 1}, {5, 1}, 0);
  EXPECT_THAT(easel.shown(2, 2), ElementsAre("bb", ".."));
}

}  // namespace
}  // namespace clinic
