#include <gtest/gtest.h>

#include "playthroughs/EarPlay.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

TEST(Level8, TouchesAloneTakeItToItsEnd) {
  Child child(8);
  playLevel8(child);
  EXPECT_TRUE(child.seesLevelEnd());
  EXPECT_EQ(child.heard("WELL DONE YOU DID A GREAT JOB VERY HAPPY WITH YOU .mp3"), 1);
  for (const char* ailment : {"level3_boo.png", "level3_injury_1.png", "level3_injury_2.png", "garbage_01.png"}) {
    EXPECT_FALSE(child.sees(ailment)) << ailment;
  }
  EXPECT_EQ(child.missing(), std::vector<std::string>{});
}

TEST(Level8, ThePickerHoldsOnePieceWhichGoesBackWhenTheFingerLifts) {
  Child child(8);
  child.wait(2.5f);
  const Vec2 banana = child.placeOf("garbage_02.png");
  const Vec2 core = child.placeOf("garbage_03.png");
  child.pressIcon("Level_8_Tool4.png");
  child.dragTo(banana - Vec2{58, 126}, 0);
  child.dragTo(core - Vec2{58, 126});
  EXPECT_EQ(child.find("garbage_02.png").parent(), &child.find("Level_8_Tool4_Move.png"));
  EXPECT_LT((child.placeOf("garbage_03.png") - core).length(), 20);

  child.up();
  child.wait(1);
  EXPECT_LT((child.placeOf("garbage_02.png") - banana).length(), 20);
  EXPECT_FALSE(child.sees("Img_hand.png"));
}

TEST(Level8, AnOpenViewKeepsTheToolsAndTheProgressButtonOutOfReach) {
  Child child(8);
  lookIntoEar(child, "Level_8_Tool1.png");
  const int taps = child.heard("Tap Button.mp3");
  child.tapAt(child.placeOf("Level_8_Tool5.png"));
  child.tapAt(child.placeOf("comman_done_popup_thumb.png"));
  child.tapAt({226, 93});  // The closed puzzle's first part.
  EXPECT_EQ(child.heard("Tap Button.mp3"), taps);
}

}  // namespace
}  // namespace clinic
