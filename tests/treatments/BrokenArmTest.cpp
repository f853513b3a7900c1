/*
 * Plays the treatment of a broken arm in both levels that have it: finding the break with the
 * x-ray, putting the belt on, and painting the plaster in a view that then opens. Each test runs
 * once per Patient, which holds the icon and the points that differ. The tests of later steps get
 * there through findBrokenArm and, if they need the view, putBeltOn. Results are read as a player
 * would notice them, from pixels of a screenshot, sprites in sight and sounds heard.
 */
#include <gtest/gtest.h>

#include "playthroughs/Level5Play.h"

namespace clinic {
namespace {

struct Patient {
  int level;
  const char* xRayIcon;
  /// In level coordinates: the skull's forehead, the head just above the skull, and the arm.
  Vec2 forehead;
  Vec2 flesh;
  Vec2 arm;
};

class BrokenArmTest : public testing::TestWithParam<Patient> {
 protected:
  BrokenArmTest() {
    // The child already stands in the level here, as members are built before this body runs;
    // level 5 needs its ice broken before the treatment can start.
    if (GetParam().level == 5) level5::breakIce(child);
  }

  Color colourAt(Vec2 point) {
    const Vec2 pixel = child.toWindow(point);
    return child.screenshot().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  /// How many pixels around the arm are close to this colour.
  int onArm(Color colour) {
    // One screenshot serves the whole count, since the 140 by 140 pixels would otherwise each need
    // their own. The arm has to be at least 70 pixels from the screen's edges.
    const Image screen = child.screenshot();
    const Vec2 arm = child.toWindow(GetParam().arm);
    int count = 0;
    for (int y = -70; y < 70; ++y) {
      for (int x = -70; x < 70; ++x) {
        const Color pixel = screen.at(static_cast<int>(arm.x) + x, static_cast<int>(arm.y) + y);
        // The differences of the three channels are added up. Against {170, 11, 136}, a pixel
        // {175, 15, 130} is off by 5 + 4 + 6 = 15 and counts.
        count += std::abs(pixel.r - colour.r) + std::abs(pixel.g - colour.g) + std::abs(pixel.b - colour.b) < 20;
      }
    }
    return count;
  }

  void tap(const std::string& picture, std::size_t index = 0) {
    // The index runs in drawing order over the sprites that are seen; if there are too few, `at`
    // throws and the test fails.
    child.tapAt(child.placeOf(*child.allSeen(picture).at(index)));
    child.wait(0.6f);
  }

  Child child{GetParam().level};
};

INSTANTIATE_TEST_SUITE_P(Levels, BrokenArmTest,
                         testing::Values(Patient{5, "ph5_panel_x_ray.png", {470, 850}, {470, 892}, {270, 370}},
                                         Patient{6, "Level_6_Tool2.png", {533, 705}, {533, 757}, {410, 385}}),
                         [](const auto& test) { return fmt::format("Level{}", test.param.level); });

TEST_P(BrokenArmTest, TheWindowShowsBonesTheRightWayUpUntilItIsPutBack) {
  const auto isBone = [](Color colour) { return colour.r > 230 && colour.b > 245; };
  const auto isFlesh = [](Color colour) { return colour.r < 40 && colour.b > 100; };
  const Patient& patient = GetParam();
  const Vec2 between = (patient.forehead + patient.flesh) / 2;
  // Samples a tenth nearer to the middle than the points themselves. In level 5 the middle is at y
  // 871, so the forehead at 850 is read at 852.1 and the flesh at 892 at 889.9. A picture shown
  // upside down would swap the two colours.
  const auto inWindow = [&](Vec2 point) { return colourAt(between + (point - between) * 0.9f); };

  child.pressIcon(patient.xRayIcon);
  // The window hangs at an offset from the finger, which is taken off so that the window and not
  // the finger comes to the middle.
  child.dragTo(between - kXRayWindow);
  EXPECT_TRUE(isBone(inWindow(patient.forehead)));
  EXPECT_TRUE(isFlesh(inWindow(patient.flesh)));

  child.up();
  child.wait(0.5f);
  EXPECT_FALSE(child.sees("ph5_x-ray-machin.png"));
  // Only both colours together speak for an open window; the ordinary picture may happen to match
  // one of them.
  EXPECT_FALSE(isBone(inWindow(patient.forehead)) && isFlesh(inWindow(patient.flesh)));
  EXPECT_FALSE(audio().hasLoopingEffects());
}

TEST_P(BrokenArmTest, ThePaintedPlasterEndsUpOnTheArm) {
  constexpr Color kPaint{11, 64, 175, 255};
  constexpr Color kCrayon{170, 11, 136, 255};
  constexpr Color kFishSticker{245, 140, 58, 255};
  // Makes sure that the sticker's colour isn't on the arm beforehand, or finding it there at the
  // end would prove nothing.
  ASSERT_LT(onArm(kFishSticker), 5);
  findBrokenArm(child, GetParam().xRayIcon);
  putBeltOn(child);
  child.wait(1);
  tap("ph5_thumb_2.png");
  tap("ph5_grayscal_2.png");
  child.tapAt({340, 640});
  tap("ph5_thumb_1.png");
  tap("ph5_grayscal_1.png", 1);
  child.drag({340, 500}, {460, 580});
  for (const char* button : {"ph5_thumb_3.png", "ph5_next.png", "panel_ph5_pan_sticker_6.png"}) tap(button);
  child.back();
  child.wait(0.1f);

  EXPECT_FALSE(child.sees("ph5_pop-up.png"));
  for (const Color colour : {kPaint, kCrayon, kFishSticker}) {
    // As a number, the red value tells which colour is lacking: 11, 170 or 245.
    EXPECT_GT(onArm(colour), 10) << int{colour.r};
  }
  child.back();
  child.waitForScene("map");
}

TEST_P(BrokenArmTest, TheBackKeyJustAfterTheBeltLandsKeepsTheViewShut) {
  findBrokenArm(child, GetParam().xRayIcon);
  putBeltOn(child);
  // Comes with no wait after the belt, before the view has had its time to open; the second that
  // follows would let it appear if it were still due.
  child.back();
  child.wait(1);

  EXPECT_FALSE(child.sees("ph5_pop-up.png"));
  EXPECT_TRUE(child.sees("menu.png"));
}

TEST_P(BrokenArmTest, UnderTheViewEveryPanelButtonRestsUntilItCloses) {
  findBrokenArm(child, GetParam().xRayIcon);
  putBeltOn(child);
  child.wait(1);
  const std::string level = child.scene();
  // Taken before the taps, so that the sounds of getting here don't count.
  const int sounds = child.heard("Other button.mp3");
  tap("next.png");
  tap("menu.png");
  child.wait(2);
  EXPECT_EQ(child.scene(), level);
  EXPECT_TRUE(child.sees("ph5_pop-up.png"));
  EXPECT_EQ(child.heard("Other button.mp3"), sounds);

  child.back();
  child.wait(0.1f);
  // The same button works once the view is shut, which shows that it was the view that held it
  // back.
  tap("menu.png");
  child.waitForScene("map");
}

TEST_P(BrokenArmTest, TheBeltIsTakenByATouchThatAlsoClosesTheProgressPopup) {
  findBrokenArm(child, GetParam().xRayIcon);
  child.tapAt(child.placeOf("comman_done_popup_thumb.png"));
  child.waitForTouch();
  // The popup must still be open here, so that the single press below has both things to do.
  ASSERT_EQ(child.heard("pop up close.mp3"), 0);

  child.press(child.placeOf("ph5_hand-belt.png"));
  EXPECT_EQ(child.rings().size(), 1u) << "the arm's ring";
  EXPECT_EQ(child.heard("pop up close.mp3"), 1);
}

TEST_P(BrokenArmTest, ABeltThatIsLetGoReturnsToTheHandWhichLeavesWhenAToolIsTaken) {
  findBrokenArm(child, GetParam().xRayIcon);
  const Vec2 tray = child.placeOf("ph5_hand-belt.png");
  // Lets go away from the arm. The tray's place is noted beforehand, as the belt has to come back
  // to exactly that point.
  child.drag(tray, {680, 700}, 0);
  child.wait(0.3f);
  EXPECT_EQ(child.placeOf("ph5_hand-belt.png"), tray);

  child.pressIcon(GetParam().xRayIcon);
  child.wait(0.6f);
  EXPECT_FALSE(child.sees("ph5_hand.png"));
  EXPECT_EQ(child.heard("TIME TO TAKE AN X-RAY .mp3"), 1);
}

}  // namespace
}  // namespace clinic
