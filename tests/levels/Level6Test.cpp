/*
 * Plays level 6 with simulated touches, forwards and backwards, and checks the rules of its single
 * tools. The treatments do not depend on each other's order, and the level ends with whichever
 * comes last. Half-done work is treated differently by tool: a thorn let go returns to its place,
 * while strokes of the towel are kept.
 */
#include <gtest/gtest.h>

#include "playthroughs/Level6Play.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

using namespace level6;

constexpr const char* kSweat = "level_6_Plucker_drop copy 2.png";
constexpr const char* kThanks = "WOW I AM SO THANKFUL FOR ALL YOUR HELP .mp3";

TEST(Level6, TouchesAloneTakeItToItsEnd) {
  Child child(6);
  playLevel6(child);

  EXPECT_TRUE(child.seesLevelEnd());
  EXPECT_EQ(child.heard(kThanks), 1);
  EXPECT_EQ(child.heard("particle 2.mp3"), 1);
  EXPECT_EQ(child.heard("thorn put in plate.mp3"), 3);
  for (const char* gone :
       {kSweat, "level_6_alex_fever.png", "level_6_Dirty Nose.png", "level_6_Plucker_Throne 3.png"}) {
    EXPECT_FALSE(child.sees(gone)) << gone;
  }
  EXPECT_EQ(child.missing(), std::vector<std::string>{});
}

TEST(Level6, CanBeFinishedBackwardsAfterTheNoseWasClosedHalfWay) {
  Child child(6);
  layColdPack(child);
  openNose(child, "Level_6_Tool4.png");
  child.back();
  child.wait(1);
  openNose(child, "Level_6_Tool4.png");
  burstBubbles(child);
  wipeSweat(child);
  mendArm(child);
  // Only the thorns are left now, so pulling them has to bring the ending.
  EXPECT_FALSE(child.seesLevelEnd());
  pluckThorns(child);
  child.waitToHear(kThanks);

  child.waitForTouch();
  child.back();
  child.waitForScene("map");
}

TEST(Level6, AfterACloseByHandTheNoseIsAlsoFoundBelowItsRing) {
  Child child(6);
  // Tells whether letting go of the tool at this point below the ring opens the nose. The same
  // point is tried before and after a close, so only the close can make the difference.
  const auto opensFromBelow = [&child] {
    child.pressIcon("Level_6_Tool4.png");
    child.dragTo({580, 343}, 0);
    child.up();
    child.waitForTouch();
    return child.sees("level_3_inner-view.png");
  };
  EXPECT_FALSE(opensFromBelow());
  openNose(child, "Level_6_Tool4.png");
  child.back();
  EXPECT_TRUE(opensFromBelow());
}

TEST(Level6, ThePluckerHoldsOneThornAndGivesItBackWhenLetGo) {
  Child child(6);
  child.pressIcon("Level_6_Tool1.png");
  const std::vector<Vec2> rings = child.rings();
  child.dragTo(rings.at(0) - kPluckerJaws);
  // With a thorn already in the jaws, passing the second ring must not pick another, so one pick
  // sound is heard.
  child.dragTo(rings.at(1) - kPluckerJaws);
  EXPECT_EQ(child.heard("Thorns pick.mp3"), 1);
  EXPECT_TRUE(child.sees("ph5_hand.png"));
  child.up();

  EXPECT_TRUE(dynamic_cast<SkeletonAnimation*>(child.find("level_6_Plucker_Throne 2.png").parent()));
  EXPECT_FALSE(child.sees("ph5_hand.png"));
  child.pressIcon("Level_6_Tool1.png");
  // Compares places and order, so the returned thorn must be exactly where it was.
  EXPECT_EQ(child.rings(), rings);
}

TEST(Level6, TheTowelNeeds52StrokesAndKeepsThemWhenPutDown) {
  Child child(6);
  const auto stroke = [&child](int times) {
    child.pressIcon("Level_6_Tool3.png");
    // The target shifts by one unit from stroke to stroke; with the same target the finger would
    // not move and nothing would be rubbed.
    for (int i = 0; i < times; ++i) child.dragTo(kTowelOnFace + Vec2{static_cast<float>(i % 2), 0}, 0);
    child.up();
  };
  stroke(30);
  // 30 strokes take the opacity from 255 to 105, which is 5 a stroke. At that rate 51 strokes
  // reach 0, and the 52nd brings the spoken line.
  EXPECT_EQ(child.find(kSweat).opacity(), 105);
  EXPECT_EQ(child.heard("towel.mp3"), 2);
  stroke(21);
  EXPECT_EQ(child.heard("HA THAT'S NICE .mp3"), 0);
  stroke(1);
  stroke(5);
  EXPECT_EQ(child.heard("HA THAT'S NICE .mp3"), 1);
}

TEST(Level6, TheColdPackCannotBeTakenWhileItLiesOnHerHead) {
  Child child(6);
  child.waitForTouch();
  // Noted before the pack is laid on the head, so that the later press goes to where the pack used
  // to be taken.
  const Vec2 icon = child.placeOf("Level_6_Tool5.png");
  layColdPack(child);
  child.press(icon);
  child.dragTo({300, 300});
  EXPECT_GT(child.placeOf("level_6_Cold Pack On Use.png").y, 700);
}

}  // namespace
}  // namespace clinic
