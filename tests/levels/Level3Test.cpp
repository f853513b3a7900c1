/*
 * Plays the third level and checks its wounds, the running nose, the bubbles and the maze. Taking
 * a tool yields the places of the rings it is wanted at, and the tests aim from those, correcting
 * for where the working end of the tool sits. Finished jobs are counted from the ticks in the
 * progress popup, which has to be opened and closed for it. Popups are also closed early, and must
 * then start afresh or stay shut.
 */
#include <gmock/gmock.h>

#include "playthroughs/Level3Play.h"
#include "playthroughs/NosePlay.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kLaser = "Level_3_Tool1.png";
constexpr const char* kOintment = "Level_3_Tool2.png";
constexpr const char* kTissue = "Level_3_Tool3.png";
constexpr const char* kHook = "level3_Tool_1.png";
constexpr const char* kBubble = "level_3_bubble03_1.png";
constexpr const char* kCloseButton = "Level_1_Keypopup_close-button.png";

class Level3 : public testing::Test {
 protected:
  Level3() { child.wait(5.1f); }

  /// As the progress popup shows it.
  std::size_t toolsDone() {
    child.waitForTouch();
    child.tapAt(child.placeOf("comman_done_popup_thumb.png"));
    child.wait(2);
    const std::size_t ticks = child.allSeen("comman_tikmark.png").size();
    child.tapAt(child.placeOf(kCloseButton));
    child.wait(1.1f);
    return ticks;
  }

  Child child{3};
};

TEST_F(Level3, IsFinishedByTouchesAndHoldsTouchOffForItsEnd) {
  playLevel3(child);
  const auto thanks = child.timesOf("sound", "WOW I AM FEELING ALL OK NOW THANK YOU VERY MUCH .mp3");
  ASSERT_THAT(thanks, SizeIs(1));
  // The playthrough comes back only about 7 s after the thanks.
  EXPECT_NEAR(child.time() - thanks[0], 6 + 1, 0.05);
  EXPECT_THAT(child.missing(), IsEmpty());
  child.back();
  child.waitForScene("map");
}

TEST_F(Level3, EveryToolGoesBackToThePanelUnused) {
  for (int tool = 1; tool <= 5; ++tool) {
    const std::string icon = fmt::format("Level_3_Tool{}.png", tool);
    const Vec2 home = child.placeOf(icon);
    EXPECT_FALSE(child.takeTool(icon).empty()) << icon;
    // No ring is near this point, so the tool has nothing to act on when it is let go.
    child.dragTo({260, 700});
    EXPECT_FALSE(child.sees("next.png")) << icon;
    child.up();
    child.waitForTouch();
    // Compared exactly: a tool must return to the very place it was taken from.
    EXPECT_EQ(child.placeOf(icon), home) << icon;
    EXPECT_FALSE(child.sees("Indication2.png")) << icon;
    EXPECT_TRUE(child.sees("next.png")) << icon;
  }
  EXPECT_EQ(child.heard("snd3"), 1);
  EXPECT_EQ(toolsDone(), 0u);
}

TEST_F(Level3, AWoundHealsAtTheTwelfthRubAndStaysHealed) {
  // The finger goes where the cream, not the finger itself, covers the first wound.
  const Vec2 grip = child.takeTool(kOintment).at(0) - kCreamBlob;
  for (int rub = 1; rub <= 12; ++rub) {
    EXPECT_TRUE(child.sees("level3_injury_1.png")) << rub;
    // Moves one point to and fro, as 1, 0, 1, 0, so that each rub is a real movement that stays on
    // the wound. The check before it shows that eleven rubs are not enough.
    child.dragTo(grip + Vec2{static_cast<float>(rub % 2), 0}, 0);
  }
  child.up();
  EXPECT_FALSE(child.sees("level3_injury_1.png"));
  EXPECT_EQ(toolsDone(), 0u);

  // Only the wound still open has a ring now.
  EXPECT_THAT(child.takeTool(kOintment), SizeIs(1));
  child.up();
  healWounds(child, kOintment);
  EXPECT_EQ(toolsDone(), 1u);
}

TEST_F(Level3, ToolsWorkALittleOffTheMiddleOfARing) {
  // Aims 12 points below the ring, and the laser further down is held 20 points off both ways.
  const Vec2 lowOnWound = child.takeTool(kOintment).at(1) - kCreamBlob - Vec2{0, 12};
  child.dragTo(lowOnWound, 0);
  child.rub(lowOnWound, 0.4f);
  child.up();
  EXPECT_FALSE(child.sees("level3_injury_2.png"));

  openNose(child, kLaser);
  for (const Vec2 ring : child.takeTool("level3_useleser-machin.png")) {
    child.dragTo(ring - kLaserSpark - Vec2{20, 20}, 0);
  }
  EXPECT_EQ(child.heard("laser.mp3"), 4);
}

TEST_F(Level3, TheWoundThatTheTissueHidesHasNoRingButStillWantsItsOintment) {
  // Both places are noted before the wiping, since one of them shows no ring afterwards.
  const std::vector<Vec2> wounds = child.takeTool(kOintment);
  ASSERT_THAT(wounds, SizeIs(2));
  child.up();

  wipeNose(child, kTissue);
  EXPECT_FALSE(child.sees("level3_injury_1.png"));
  EXPECT_THAT(child.takeTool(kOintment), SizeIs(1));
  for (const Vec2 wound : wounds) {
    child.dragTo(wound - kCreamBlob);
    child.rub(wound - kCreamBlob, 0.4f);
  }
  child.up();
  // The tissue and the ointment. The second counts only because the hidden wound was rubbed as
  // well.
  EXPECT_EQ(toolsDone(), 2u);
}

TEST_F(Level3, TheNoseRunsAgainAndItsSecondWipingEarnsNoReward) {
  wipeNose(child, kTissue);
  child.wait(8);
  EXPECT_FALSE(child.sees("level3_boo.png"));
  // The nose starts running again between 8 s and 10 s after it was wiped.
  child.wait(2);
  EXPECT_TRUE(child.sees("level3_boo.png"));

  wipeNose(child, kTissue);
  child.waitForTouch();
  EXPECT_EQ(child.heard("VERY GOOD .mp3"), 2);
  EXPECT_FALSE(child.find("comman_done_popup_thumb.png").isRunningActions());
}

TEST_F(Level3, ClosingTheNoseHalfWayBringsAllBubblesBack) {
  for (const bool byBackKey : {true, false}) {
    openNose(child, kLaser);
    EXPECT_THAT(child.allSeen(kBubble), SizeIs(4));
    // One of the four is left, so the job isn't done and the next opening must show all four
    // again.
    hitBubbles(child, 3);
    child.up();
    byBackKey ? child.back() : child.tapAt(child.placeOf(kCloseButton));
    child.waitForTouch();
    EXPECT_FALSE(child.sees("level_3_inner-view.png"));
  }
  openNose(child, kLaser);
  hitBubbles(child, 4);
  child.up();
  child.wait(1);
  EXPECT_EQ(toolsDone(), 1u);

  // Once the job is done the laser gets no ring, and holding it at the nose opens nothing.
  EXPECT_THAT(child.takeTool(kLaser), IsEmpty());
  child.dragTo({580, 340});
  EXPECT_FALSE(child.sees("level_3_inner-view.png"));
}

TEST_F(Level3, AShakyFingerGetsThroughTheMazeButAWallStopsTheHook) {
  openMaze(child);
  const Vec2 entrance = child.placeOf(kHook);
  child.press(entrance);
  // A straight line to the goal runs into a wall. The finger goes on, but the hook stays behind
  // below 420, with a ring on it.
  child.dragTo({482, 645}, 1);
  EXPECT_LT(child.placeOf(kHook).y, 420);
  EXPECT_EQ(child.placeOf("Indication2.png"), child.placeOf(kHook));
  child.up();
  child.waitForTouch();
  EXPECT_EQ(child.placeOf(kHook), entrance);

  // The hook is back at the entrance after the release, so a new try needs no reopening.
  leadHook(child, 20);
  child.up();
  EXPECT_EQ(toolsDone(), 1u);
}

// Other hands share this picture, so the right one is known by its parent. Hidden hands are found
// too, which the tests rely on, and a maze without one throws.
Sprite& mazeHand(const Child& child) {
  const Node* maze = child.all("level3_bg_up.png").at(0)->parent();
  for (Sprite* hand : child.all("Indication_Hand.png")) {
    if (hand->parent() == maze) return *hand;
  }
  throw std::logic_error("The maze has no hand");
}

// Doesn't use the fixture, whose wait of 5.1 s would already have passed the hidden second.
TEST(Level3Maze, TheTracingHandWaitsItsFirstSecondHidden) {
  Child child{3};
  child.wait(0.95f);
  EXPECT_FALSE(mazeHand(child).isVisible());
  child.wait(0.1f);
  EXPECT_TRUE(mazeHand(child).isVisible());
}

TEST_F(Level3, OnEachReleaseTheTracingHandShowsAtOnceAndWaitsASecondBeforeItTraces) {
  openMaze(child);
  const Sprite& hand = mazeHand(child);
  const Vec2 start{546, 136};
  for (int release = 0; release < 2; ++release) {
    // Read anew each time, after the hook has gone home from the round before.
    const Vec2 entrance = child.placeOf(kHook);
    child.press(entrance);
    child.dragTo(entrance - Vec2{0, 90}, 0.2f);
    EXPECT_FALSE(hand.isVisible());
    child.up();
    EXPECT_TRUE(hand.isVisible()) << release;
    EXPECT_EQ(hand.position(), start) << release;
    child.wait(0.95f);
    EXPECT_EQ(hand.position(), start) << release;
    // Its way begins where it waits.
    child.wait(0.5f);
    EXPECT_TRUE(hand.isVisible()) << release;
    EXPECT_NE(hand.position(), start) << release;
    child.waitForTouch();
  }
}

TEST_F(Level3, TheMazeCanBeClosedAtAnyStage) {
  openMaze(child);
  child.tapAt(child.placeOf(kCloseButton));
  // Closed before the hook was led through, the maze earns no tick. Below, the hook has reached
  // its goal, and closing at once must still keep the tick.
  EXPECT_EQ(toolsDone(), 0u);

  openMaze(child);
  leadHook(child);
  child.up();
  child.back();
  EXPECT_FALSE(audio().hasLoopingEffects());
  EXPECT_EQ(toolsDone(), 1u);
  EXPECT_FALSE(child.sees("level3_bg_up.png"));
}

TEST_F(Level3, APopupClosedWhileItOpensStaysClosed) {
  for (const auto& [icon, grip] : {std::pair{kLaser, Vec2{580, 340}}, {"Level_3_Tool5.png", Vec2{524, 388}}}) {
    child.takeTool(icon);
    child.dragTo(grip, 0);
    // Pressed with the finger still down, just as the tool has reached its place and the popup
    // begins to open.
    child.back();
    child.up();
    child.wait(4);
    for (const char* picture : {"Complete_PopupBg.png", "level3_useleser-machin.png", kHook, "Indication_Hand.png"}) {
      EXPECT_FALSE(child.sees(picture)) << picture;
    }
    EXPECT_TRUE(child.sees(icon));
  }
  EXPECT_EQ(child.heard("AWW THERE IS SOMETHING WRONG IN MY NOSE.mp3"), 0);
  // Plays the whole level afterwards to show that both tools still work.
  playLevel3(child);
}

}  // namespace
}  // namespace clinic
