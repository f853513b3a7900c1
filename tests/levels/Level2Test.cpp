/*
 * Plays the second level and checks each of its tools alone, in another order and broken off half
 * way. Most tests start from a fixture in which the patient is already tucked in, because the
 * tools are used after that. They then carry a tool to its ring, work in the close-up that opens,
 * and ask the layer whether the job is done. Closing a close-up early has to leave the tool ready
 * for another try.
 */
#include <gmock/gmock.h>

#include "levels/level2/Level_2.h"
#include "playthroughs/GermsPlay.h"
#include "playthroughs/Level2Play.h"
#include "playthroughs/Playthroughs.h"
#include "playthroughs/PotionPlay.h"

namespace clinic {
namespace {

using namespace level2;
using testing::IsEmpty;
using Tool = Level_2::Tool;

constexpr const char* kTongueBoard = "Level_2_background_tounge.png";
constexpr const char* kGermsBoard = "Level_2_background.png";

TEST(Level2, TouchesAloneFinishIt) {
  Child child(2);
  playLevel2(child);
  EXPECT_TRUE(child.seesLevelEnd());
  const std::vector<float> thanks = child.timesOf("sound", "THANKS FOR ALL THE HELP .mp3");
  ASSERT_EQ(thanks.size(), 2u);
  EXPECT_NEAR(thanks[1] - thanks[0], 3.5f, 0.05f);
  for (const char* gone :
       {"Level_2_fever.png", "Level_2_nose.png", "Level_2_drop.png", "Indication2.png", "comman_done_pop-up.png"}) {
    EXPECT_FALSE(child.sees(gone)) << gone;
  }
  EXPECT_GT(child.heard("laugh.mp3"), 1);
  EXPECT_THAT(child.missing(), IsEmpty());
}

class Level2TuckedIn : public testing::Test {
 protected:
  // Runs before each test, so sounds heard during the tucking in are part of later counts.
  Level2TuckedIn() {
    tuckIn(child);
    child.wait(1.5f);
  }

  // The cast to a reference throws if the level's layer is no longer the current one, so ask
  // before leaving for the map.
  bool isDone(Tool tool) const { return dynamic_cast<Level_2&>(child.layer()).isDone(tool); }

  Child child{2, 7};
};

TEST_F(Level2TuckedIn, TheToolsWorkInReverseOrderAndDoNothingOnceDone) {
  // The cuff is missing here on purpose: it is the last job, so the level may end only after it.
  for (const auto step : {giveMedicine, wipeSweat, removeGerms, cleanTongue}) step(child);
  // These drags carry the three finished tools to their targets again. No board may open and no
  // second spoonful be drunk.
  child.drag({97, 770}, {680, 380});
  child.wait(0.6f);
  child.drag({97, 516}, {526, 380});
  child.wait(0.6f);
  child.drag({97, 264}, {455, 456});
  child.wait(2.5f);
  EXPECT_FALSE(child.sees(kTongueBoard) || child.sees(kGermsBoard));
  EXPECT_EQ(child.heard("liquid syrup drink.mp3"), 1);
  EXPECT_EQ(child.heard("CHECK MY TONGUE .mp3"), 2);
  EXPECT_FALSE(child.seesLevelEnd());

  measurePressure(child);
  EXPECT_TRUE(child.seesLevelEnd());
}

TEST_F(Level2TuckedIn, ACloseUpCanBeCalledOffAtAnyMomentAndTriedAgain) {
  for (const auto& [tool, board] : {std::pair{1, kTongueBoard}, {3, kGermsBoard}}) {
    // Before it grows, while it grows, and when it is open.
    for (const float wait : {0.5f, 1.8f, 3.f}) {
      SCOPED_TRACE(fmt::format("tool {} after {} s", tool, wait));
      bringToRing(child, tool);
      child.wait(wait);
      // After each early end the board and the hand must stay away for 2.5 s, which covers an
      // opening that was still under way.
      child.back();
      child.wait(2.5f);
      EXPECT_FALSE(child.sees(board) || child.sees("Indication_Hand.png"));
      EXPECT_TRUE(child.sees("menu.png"));
    }
  }
  cleanTongue(child);
  removeGerms(child);
  EXPECT_TRUE(isDone(Tool::TongueCleaner) && isDone(Tool::GermRemover));
  // With both jobs done no close-up is left to take the back key, so it leads to the map.
  child.back();
  child.waitForScene("map");
}

TEST_F(Level2TuckedIn, AToolActsWhenItIsItselfOnItsRingAndNotWhenOnlyTheFingerIs) {
  int puts = 0;
  for (const auto& [tool, board] : {std::pair{1, kTongueBoard}, {3, kGermsBoard}}) {
    // The tools hang 127 apart: tool 1 is at 770 and tool 3 at 516.
    child.press({97, 897 - 127.f * static_cast<float>(tool)});
    const Vec2 ring = child.waitForRing();
    // The carried picture is not centred on the finger, so with the finger on the ring the tool
    // itself is beside it.
    child.dragTo(ring);
    child.wait(2.5f);
    EXPECT_EQ(child.heard("put sound.mp3"), puts) << tool;
    EXPECT_FALSE(child.sees(board)) << tool;

    const Sprite& carried = child.find(fmt::format("Level_2_MovingTool_{}.png", tool));
    // Moves the finger back by the picture's offset. If the centre is at ring + {30, 40}, the
    // finger goes to ring - {30, 40} and the centre lands on the ring.
    child.dragTo(ring - (carried.box().centre() - ring));
    child.up();
    child.wait(2.5f);
    EXPECT_EQ(child.heard("put sound.mp3"), ++puts) << tool;
    EXPECT_TRUE(child.sees(board)) << tool;
    child.back();
    child.wait(2);
  }
}

TEST_F(Level2TuckedIn, ALineIsJoinedOnceThenWoundAndGoesSlackWhenTheLayerIsClosed) {
  bringToRing(child, 1);
  child.wait(2.5f);
  // Winding a line that isn't joined, or dragging its end to a wrong place, must leave both lines
  // at their first picture.
  windLine(child, 1);
  child.drag({244, 642}, {380, 640});
  child.drag({244, 642}, {506, 307});
  EXPECT_TRUE(child.sees("Level_2_line _1_1.png") && child.sees("Level_2_line _2_1.png"));

  joinLine(child, 1);
  windLine(child, 1);
  // Joining a line again once it is tight must not slacken it.
  joinLine(child, 1);
  EXPECT_TRUE(child.sees("Level_2_line _1_4.png"));
  EXPECT_FALSE(child.sees("Indication2.png"));
  // The rings ask for taps on both lines at once, so with one line tight already they stay away.
  joinLine(child, 2);
  child.wait(0.2f);
  EXPECT_FALSE(child.sees("Indication2.png"));

  child.tapAt(child.placeOf("Level_2_close-button.png"));
  child.wait(1.6f);
  EXPECT_FALSE(child.sees("Indication2.png") || isDone(Tool::TongueCleaner));
  bringToRing(child, 1);
  child.wait(2.5f);
  EXPECT_TRUE(child.sees("Level_2_line _1_1.png") && child.sees("Level_2_line _2_1.png"));
  // Closing made both lines slack, so now they can be joined in either order, and the rings come
  // with the second one.
  joinLine(child, 2);
  child.wait(0.2f);
  EXPECT_FALSE(child.sees("Indication2.png"));
  joinLine(child, 1);
  child.wait(0.2f);
  EXPECT_EQ(child.allSeen("Indication2.png").size(), 4u);
}

TEST_F(Level2TuckedIn, BlastedGermsStayAwayAfterACloseButForTheOneThatHides) {
  bringToRing(child, 3);
  child.wait(2.5f);
  // Of these three only germ 3 comes back after closing. That leaves 3, 2 and 5 to blast, which
  // makes six kills in all.
  for (const int germ : {3, 1, 4}) blastGerm(child, germ);
  child.tapAt(child.placeOf("Level_2_close-button.png"));
  child.wait(1.6f);
  bringToRing(child, 3);
  child.wait(2.5f);
  for (const int germ : {3, 2, 5}) {
    EXPECT_FALSE(isDone(Tool::GermRemover));
    blastGerm(child, germ);
  }
  EXPECT_TRUE(isDone(Tool::GermRemover));
  EXPECT_EQ(child.heard("germs kill.mp3"), 6);
}

TEST_F(Level2TuckedIn, TheCuffHoldsEverythingUpUntilThreeUnhurriedPumps) {
  bringToRing(child, 2);
  child.wait(0.6f);
  // With the cuff on, neither the towel nor the progress button may respond.
  child.tapAt({97, 388});
  child.tapAt(child.placeOf("comman_done_popup_thumb.png"));
  EXPECT_EQ(child.heard("WIPE OFF ALL THE SWEAT.mp3"), 0);
  // Three taps in quick succession count as one pump, so two more are needed.
  for (int tap = 0; tap < 3; ++tap) child.tapAt({690, 561});
  child.wait(1);
  EXPECT_EQ(child.heard("blood pressure check.mp3"), 1);
  EXPECT_FALSE(child.sees("comman_done_pop-up.png"));

  for (int tap = 0; tap < 2; ++tap) {
    EXPECT_FALSE(isDone(Tool::BloodPressure));
    child.tapAt({690, 561});
    child.wait(1.1f);
  }
  child.drag({97, 644}, {700, 391});
  // Pumps 0.6 s apart are slow enough to count one by one. They raise the sounds from 3 to 6, but
  // the happy line is not said again.
  for (int tap = 0; tap < 3; ++tap) {
    child.wait(0.6f);
    child.tapAt({690, 561});
  }
  EXPECT_EQ(child.heard("blood pressure check.mp3"), 6);
  EXPECT_EQ(child.heard("I AM HAPPY IT'S NORMAL .mp3"), 1);
}

TEST_F(Level2TuckedIn, ADropTakesSixStrokesOfTheTowel) {
  const Sprite& drop = *child.all("Level_2_drop.png").back();
  child.press({97, 388});
  std::vector<int> opacities;
  for (const float side : {2.f, -2.f, 2.f, -2.f, 2.f, -2.f}) {
    // The side changes each time so that every stroke really moves the towel across the drop.
    child.dragTo(child.placeOf(drop) + Vec2{side, 0}, 0);
    opacities.push_back(drop.opacity());
  }
  // Each stroke takes 45 from 255. The sixth would lead from 30 to -15 and stops at 0.
  EXPECT_THAT(opacities, testing::ElementsAre(210, 165, 120, 75, 30, 0));
  EXPECT_EQ(child.heard("towel.mp3"), 1);
}

TEST_F(Level2TuckedIn, TheBackKeyClosesThePotionPopupAndIsSafeAfterItHasGone) {
  child.tapAt({97, 264});
  fillAndStir(child);
  child.back();
  // Leaves time for anything the stirring had still planned, which must not bring the popup back.
  child.wait(15);
  EXPECT_FALSE(child.sees("Level_2_stick.png") || child.sees("Level_2_Panel_Tool_5_2.png"));
  EXPECT_TRUE(child.sees("menu.png"));

  giveMedicine(child);
  EXPECT_TRUE(isDone(Tool::Spoon));
  child.back();
  // A second press while the level is already being left must do no harm to the way to the map.
  child.back();
  child.waitForScene("map");
}

}  // namespace
}  // namespace clinic
