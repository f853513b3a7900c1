/*
 * Plays level 9, where objects from a shelf are carried to matching shadows in numbered slots. The
 * shadows are drawn at random, so the tests ask shadowIn which object a slot wants instead of
 * naming one. They cover a right match, a wrong slot, an object without a shadow and a touch
 * during the glide into place.
 */
#include <gmock/gmock.h>

#include "playthroughs/Level9Play.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

using namespace level9;

// A mistake may be answered with either line, so the two counts are added.
int wrongLinesHeard(const Child& child) {
  return child.heard("A AA THAT'S WRONG .mp3") + child.heard("NO NO IT'S WRONG .mp3");
}

TEST(Level9, AnyDrawOfShadowsCanBeMatchedAndTheBackKeyThenLeaves) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Child child(9, seed);
    playLevel9(child);
    EXPECT_EQ(child.allSeen("level_9_star.png").size(), 8u);
    EXPECT_EQ(child.allSeen("level_9_tikmark.png").size(), 4u);
    EXPECT_EQ(child.heard("BRAVO YOU DID IT .mp3"), 1);
    EXPECT_EQ(wrongLinesHeard(child), 0);
    EXPECT_FALSE(child.sees("menu.png"));
    EXPECT_THAT(child.missing(), testing::IsEmpty());
    child.back();
    child.waitForScene("map");
  }
}

TEST(Level9, AWantedObjectOnTheWrongShadowIsToldOffAndGoesHome) {
  Child child(9);
  const int object = shadowIn(child, 0);
  const Sprite& sprite = child.find(fmt::format("level_9_main_object_{}.png", object));
  const Vec2 home = sprite.position();

  // The first mistake brings the hint about the shadow, the second a wrong line instead, so the
  // hint stays at 1 while the other count goes from 0 to 1. The different object below raises it
  // to 2.
  for (const int wrongLines : {0, 1}) {
    child.press(home);
    child.dragTo(slotOf(2), 0);
    child.up();
    child.wait(0.6f);
    EXPECT_EQ(sprite.position(), home);
    EXPECT_EQ(child.heard("LOOK AT THE SHADOW PROPERLY .mp3"), 1);
    EXPECT_EQ(wrongLinesHeard(child), wrongLines);
  }
  bring(child, shadowIn(child, 1), 3);
  child.wait(0.6f);
  EXPECT_EQ(wrongLinesHeard(child), 2);
  EXPECT_FALSE(child.sees("level_9_star.png"));
}

TEST(Level9, AnObjectThatNobodyWantsJustGoesBackToTheShelf) {
  Child child(9);
  // Finds the first object whose shadow is not shown. With shadows 1, 2 and 4 on screen, for
  // example, this stops at 3.
  int object = 1;
  while (child.sees(fmt::format("level_9_main_object_shadow_{}.png", object))) ++object;
  const std::string picture = fmt::format("level_9_main_object_{}.png", object);
  const Vec2 home = child.placeOf(picture);

  bring(child, object, 0);
  child.wait(0.7f);
  EXPECT_EQ(child.placeOf(picture), home);
  EXPECT_EQ(wrongLinesHeard(child), 0);
  EXPECT_TRUE(child.sees("menu.png"));
}

TEST(Level9, AnObjectThatGlidesIntoItsPlaceIsNotMatchedAgain) {
  Child child(9);
  bring(child, shadowIn(child, 0), 0);
  child.wait(1.1f);
  const int object = shadowIn(child, 0);
  bring(child, object, 0);
  child.drag(child.placeOf(fmt::format("level_9_main_object_{}wsh.png", object)), slotOf(0), 0.05f);
  child.wait(2);
  // Two takings and two sparkles mean that the third touch, made during the glide, took nothing.
  // The slot is then empty, for which shadowIn gives 0.
  EXPECT_EQ(child.heard("Tap Button.mp3"), 2);
  EXPECT_EQ(child.heard("sparkle.mp3"), 2);
  EXPECT_EQ(shadowIn(child, 0), 0);
}

}  // namespace
}  // namespace clinic
