/*
 * Plays level 8 with simulated touches: collecting garbage with a picker, and treating the ear in
 * views that open over the scene. One receiving hand serves both the picker and the ear, so the
 * tests check what it holds as play moves between them. They also check that a piece let go
 * returns to its place and that an open view blocks what lies beneath.
 */
#include <gmock/gmock.h>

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
  // The jaws are 58 to the right of the finger and 126 above it, so the finger is placed that much
  // lower and further left.
  child.dragTo(banana - Vec2{58, 126}, 0);
  child.dragTo(core - Vec2{58, 126});
  // A held piece is a child of the picker and moves with it. The core, reached second, must stay
  // within 20 units of its place.
  EXPECT_EQ(child.find("garbage_02.png").parent(), &child.find("Level_8_Tool4_Move.png"));
  EXPECT_LT((child.placeOf("garbage_03.png") - core).length(), 20);

  child.up();
  child.wait(1);
  EXPECT_LT((child.placeOf("garbage_02.png") - banana).length(), 20);
  EXPECT_FALSE(child.sees("Img_hand.png"));
}

TEST(Level8, TheHandComesIntoTheEarEmptyAndBackToThePickerWithItsGarbage) {
  constexpr Vec2 kJaws{58, 126};
  Child child(8);
  child.wait(2.5f);
  // Collects the pictures of the visible sprites attached directly to the hand, whatever else is
  // on screen.
  const auto inHand = [&child] {
    std::vector<std::string> held;
    for (const Sprite* sprite : child.nodes<Sprite>()) {
      if (sprite->isVisible() && sprite->parent() == &child.find("Img_hand.png")) held.push_back(sprite->picture());
    }
    return held;
  };
  const auto pickAndDrop = [&](Vec2 piece) {
    child.dragTo(piece - kJaws, 0);
    // The hand is given time to arrive, because its place is read for the next drag.
    child.wait(0.6f);
    child.dragTo(child.placeOf("Img_hand.png") - Vec2{76, 0} - kJaws, 0);
  };

  child.pressIcon("Level_8_Tool4.png");
  child.dragTo({200, 400}, 0.2f);
  // The places are kept for the whole test: after the first piece has gone, the second is still
  // found by its old index.
  const std::vector<Vec2> pieces = child.rings();
  pickAndDrop(pieces.at(0));
  const std::vector<std::string> dropped = inHand();
  ASSERT_EQ(dropped.size(), 1u);
  child.up();

  lookIntoEar(child, "Level_8_Tool1.png");
  leadBud(child);
  child.up();
  child.wait(1);
  EXPECT_THAT(inHand(), testing::IsEmpty());
  child.tapAt(child.placeOf("Level_1_Keypopup_close-button.png"));

  child.wait(1);
  child.pressIcon("Level_8_Tool4.png");
  child.dragTo({200, 400}, 0.2f);
  child.dragTo(pieces.at(1) - kJaws, 0);
  child.wait(0.6f);
  // The second piece is still in the jaws, so the hand must show the first one and nothing else.
  EXPECT_EQ(inHand(), dropped);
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
