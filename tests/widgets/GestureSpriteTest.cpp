/*
 * Tries out a sticker that fingers drag, scale, turn and close. The stage has just the two
 * pictures made here, 200 and 40 pixels wide, so that places and corners can be worked out. Each
 * test starts with one sprite at (400, 500).
 */
#include <gtest/gtest.h>

#include "support/Stage.h"
#include "widgets/GestureSprite.h"

namespace clinic {
namespace {

struct Gestures : testing::Test, Stage {
  Gestures() : Stage({{"sticker.png", Image(200, 200)}, {"close.png", Image(40, 40)}}) {}

  Ref<GestureSprite> put(Vec2 at) {
    const auto made = GestureSprite::create("sticker.png", "close.png");
    layer().addChild(made, {.at = at});
    return made;
  }

  // Made after the Stage base, whose layer it needs.
  Ref<GestureSprite> sprite = put({400, 500});
};

TEST_F(Gestures, ADragKeepsItsGripAndPausesOutsideTheArea) {
  // The grip is (20, 10) off the centre, so a finger at (220, 310) puts the sprite at (200, 300).
  press({420, 510});
  dragTo({220, 310}, 0);
  dragTo({50, 310}, 0);
  EXPECT_EQ(sprite->position(), (Vec2{200, 300}));
  dragTo({320, 410}, 0);
  up();
  // Starts beside the sprite, which now covers x 200 to 400 and y 300 to 500, and so must not move
  // it.
  drag({600, 800}, {500, 700});
  sprite->SetMoveOff(true);
  drag({300, 400}, {500, 700});
  EXPECT_EQ(sprite->position(), (Vec2{300, 400}));
}

TEST_F(Gestures, TwoFingersScaleAndTurnItOnlyInTheirPhase) {
  down({400, 500}, 0);
  down({405, 500}, 1);
  move({410, 500}, 0, 1);
  EXPECT_EQ(sprite->scale().x, 1);

  game.selectedPhase = 4;
  sprite->SetMinScale(10);
  // The fingers go from 10 to 50 apart and a quarter turn round, but the scale stops at 3. Closing
  // to 1 apart below stops at 0.5, in spite of the minimum of 10.
  move({400, 450}, 0, 1);
  EXPECT_EQ(sprite->scale().x, 3);
  EXPECT_NEAR(sprite->rotation(), 90, 0.01);

  sprite->SetRotateOff(true);
  move({401, 500}, 0, 1);
  EXPECT_EQ(sprite->scale().x, 0.5f);
  EXPECT_NEAR(sprite->rotation(), 90, 0.01);
}

TEST_F(Gestures, OnlyAVisibleCloseButtonRemovesItAndThenItHearsNoMore) {
  const auto other = put({200, 300});
  other->HideCloseButton();
  // Just inside the sprite's corner at (500, 600). Hiding and showing are asked of `other`, yet
  // decide over this button too.
  tapAt({495, 595});
  EXPECT_TRUE(sprite->isOnStage());

  other->ShowCloseButton();
  tapAt({495, 595});
  EXPECT_FALSE(sprite->isOnStage());
  EXPECT_TRUE(other->isOnStage());
  drag({400, 500}, {450, 550});
  EXPECT_EQ(sprite->position(), (Vec2{400, 500}));
}

TEST_F(Gestures, TagsCountUpUntilReloadedAndAMissingPictureTakesNone) {
  EXPECT_EQ(GestureSprite::create("lost.png", "close.png"), nullptr);
  // The fixture's sprite has tag 1 and the failed one used none up.
  EXPECT_EQ(put({})->tag(), 2);
  GestureSprite::ReloadGestures();
  EXPECT_EQ(put({})->tag(), 1);
}

}  // namespace
}  // namespace clinic
