// The ear canal, the parts puzzle and the spoon, in both of the levels that have them.
#include <gtest/gtest.h>

#include "playthroughs/EarPlay.h"
#include "playthroughs/PotionPlay.h"

namespace clinic {
namespace {

// The pictures by which each level knows the same tools. Points on the screen are written into the
// tests, as they hold for both levels.
struct EarLevel {
  int number;
  const char* bud;
  const char* lamp;
  const char* medicine;
  const char* dirtOnEar;
};

// GoogleTest finds this by its argument's type, and names the level in a failure instead of
// dumping bytes.
void PrintTo(const EarLevel& level, std::ostream* out) { *out << "level " << level.number; }

class EarViews : public testing::TestWithParam<EarLevel> {
 protected:
  EarViews() {
    if (level.number == 4) breakWall(child);
    child.wait(5);
  }

  /// The back key, each button's middle, and the edge that each does not share with the other.
  std::vector<std::function<void()>> waysToClose() {
    // Four ways in all. Each point is copied into its function because the loop's variable is gone
    // by the time it is called, while `this` ties the functions to the running test.
    std::vector<std::function<void()>> ways{[this] { child.back(); }};
    for (Vec2 point : {Vec2{675, 920}, Vec2{725, 875}, Vec2{625, 965}}) {
      ways.emplace_back([this, point] { child.tapAt(point); });
    }
    return ways;
  }

  // Has to stay above `child`, which is built from its number.
  const EarLevel level = GetParam();
  Child child{level.number};
};

INSTANTIATE_TEST_SUITE_P(Levels, EarViews,
                         testing::Values(EarLevel{4, "Lvl4_Pannel_Tool_1.png", "Lvl4_Pannel_Tool_2.png",
                                                  "Lvl4_Pannel_Tool_4.png", "ear-dust.png"},
                                         EarLevel{8, "Level_8_Tool1.png", "Level_8_Tool3.png", "Level_8_Tool5.png",
                                                  "level3_boo.png"}));

TEST_P(EarViews, AShakyFingerGetsTheBudToTheDirt) {
  // Strays 20 to either side in both directions, in all four combinations, each in a freshly
  // opened canal.
  for (Vec2 offLine : {Vec2{20, 20}, Vec2{20, -20}, Vec2{-20, 20}, Vec2{-20, -20}}) {
    lookIntoEar(child, level.bud);
    leadBud(child, offLine);
    EXPECT_TRUE(child.sees(kDirtyBud)) << offLine.x << ", " << offLine.y;
    child.up();
    child.back();
    child.wait(1);
  }
}

TEST_P(EarViews, AFingerThatCopiesTheTracingHandGetsTheBudToTheDirt) {
  lookIntoEar(child, level.bud);
  // A reference to the live sprite, so its place can be asked anew in each frame while it moves.
  const Sprite& hand = child.find("Indication_Hand.png");
  // Starting in the middle of the hand's path would take the bud straight through the wall.
  child.waitUntil([&] { return hand.position().x > 670; }, "the hand to start over");
  child.press(child.placeOf(kCleanBud));
  // A drag of no duration follows the hand step by step. The limit of 150 moves ends the test if
  // the bud never reaches the dirt.
  for (int frame = 0; frame < 150 && !child.sees(kDirtyBud); ++frame) child.dragTo(child.placeOf(hand), 0);
  EXPECT_TRUE(child.sees(kDirtyBud));
}

TEST_P(EarViews, ABudPulledThroughTheWallSticksAndThenGoesHome) {
  lookIntoEar(child, level.bud);
  const Vec2 home = child.placeOf(kCleanBud);
  child.press(home);
  // Goes straight to the dirt instead of along the canal. The finger arrives but the bud stays
  // behind, below y 620.
  child.dragTo(child.placeOf("Lvl4_dirt.png"));
  EXPECT_LT(child.placeOf(kCleanBud).y, 620);
  child.up();
  // Compared without a wait: the bud is home as soon as the finger lifts.
  EXPECT_EQ(child.placeOf(kCleanBud), home);
}

TEST_P(EarViews, TheCanalClosedHalfWayStartsOverAndCanStillBeCleaned) {
  for (const auto& close : waysToClose()) {
    lookIntoEar(child, level.bud);
    // From the second round on, this shows that the cleaning begun in the round before has been
    // undone.
    ASSERT_EQ(child.find("Lvl4_dirt.png").opacity(), 255);
    leadBud(child);
    child.up();
    close();
    child.wait(1);
    // Stops the test here, because the next round can't start with the board still open.
    ASSERT_FALSE(child.sees(kCanalBoard));
    EXPECT_FALSE(child.sees("Img_hand.png"));
    EXPECT_TRUE(child.sees("menu.png"));
    EXPECT_TRUE(child.sees(level.dirtOnEar));
  }
  lookIntoEar(child, level.bud);
  cleanEar(child);
  EXPECT_FALSE(child.sees(level.dirtOnEar));

  // With the ear clean, the same drag of the bud no longer opens the canal.
  child.drag(child.placeOf(level.bud), {350, 620});
  child.wait(1);
  EXPECT_FALSE(child.sees(kCanalBoard));
}

TEST_P(EarViews, ThePuzzleClosedHalfWayStartsOverAndCanStillBeSolved) {
  for (const auto& close : waysToClose()) {
    lookIntoEar(child, level.lamp);
    // The part placed in the round before must be gone again.
    ASSERT_FALSE(child.sees("Laser_Big_Img_2.png"));
    placePart(child, 2);
    close();
    child.wait(1);
    ASSERT_FALSE(child.sees(kPuzzleBoard));
    EXPECT_TRUE(child.sees("menu.png"));
  }
  lookIntoEar(child, level.lamp);
  solvePuzzle(child);
  // Exactly once: the rounds that were broken off must not have been praised.
  EXPECT_EQ(child.heard("YES FEELING MUCH BETTER NOW .mp3"), 1);
  EXPECT_TRUE(child.sees("menu.png"));
}

TEST_P(EarViews, APartOnTheWrongShadowGoesBackToTheTray) {
  lookIntoEar(child, level.lamp);
  const Vec2 home = child.placeOf("Laser_Img_Thumb_2.png");
  // This spot belongs to another part, so the part must neither stay nor show its big picture.
  child.drag(home, {260, 420});
  child.wait(1);
  EXPECT_EQ(child.placeOf("Laser_Img_Thumb_2.png"), home);
  EXPECT_FALSE(child.sees("Laser_Big_Img_2.png"));
}

TEST_P(EarViews, TheBackKeyClosesWhatIsShowingBeforeWhatHasFinished) {
  // The canal is finished first and the puzzle is opened after it, so a back key that went to the
  // older view would leave the puzzle standing.
  lookIntoEar(child, level.bud);
  cleanEar(child);
  lookIntoEar(child, level.lamp);
  child.back();
  child.wait(1);
  EXPECT_FALSE(child.sees(kPuzzleBoard));
  EXPECT_FALSE(child.sees(kCanalBoard));
}

TEST_P(EarViews, ThePotionCanBeClosedAndMixedAgainAndItsSpoonPutBack) {
  for (bool byBackKey : {true, false}) {
    child.pressIcon(level.medicine);
    child.up();
    child.wait(1.5f);
    byBackKey ? child.back() : child.tapAt(child.placeOf("Level_2_close-button.png"));
    child.wait(1);
    // With the stick still in sight the medicine could not be opened afresh in the next round.
    ASSERT_FALSE(child.sees("Level_2_stick.png"));
    EXPECT_TRUE(child.sees("menu.png"));
  }
  child.pressIcon(level.medicine);
  child.up();
  mixPotion(child);

  child.pressIcon("spoon.png");
  child.dragTo({250, 300});
  // The menu button is away while the spoon is in hand, and is back once it has been put down.
  EXPECT_FALSE(child.sees("menu.png"));
  child.up();
  child.wait(1);
  // The spoon was let go at x 250, so this tells its return to the left edge from staying where it
  // was dropped.
  EXPECT_LT(child.placeOf("spoon.png").x, 110);
  EXPECT_TRUE(child.sees("menu.png"));

  // The popup has gone, but still takes one press.
  child.back();
  child.wait(1);
  EXPECT_EQ(child.scene(), fmt::format("level {}", level.number));
  child.back();
  child.waitForScene("map");
}

}  // namespace
}  // namespace clinic
