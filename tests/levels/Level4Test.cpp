/*
 * Plays level 4 with simulated touches and checks what the child then sees and hears, and whether
 * touch is on. A new Child starts each test, so no progress carries over. The helpers from
 * EarPlay.h bring the level to the state under test: the wall has to be broken before thorns can
 * be pulled, and the plucker has to be in hand for pullThorn.
 */
#include <gtest/gtest.h>

#include "playthroughs/EarPlay.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

TEST(Level4, TouchesAloneTakeItToItsEnd) {
  Child child(4);
  playLevel4(child);
  EXPECT_TRUE(child.seesLevelEnd());
  EXPECT_EQ(child.heard("particle 2.mp3"), 1);
  EXPECT_FALSE(child.sees("Img_kill.png"));
  EXPECT_EQ(child.missing(), std::vector<std::string>{});
}

TEST(Level4, TheOtherToolsRefuseUntilTheFifthBlow) {
  Child child(4);
  bringHammerToWall(child);
  for (int blow = 1; blow <= 4; ++blow) {
    strike(child);
    EXPECT_TRUE(child.sees(fmt::format("Lvl4_wall_{}.png", blow)));
  }
  // This tap comes while the fourth swing is still running, so the count of break sounds stays at
  // 4.
  child.tapAt({350, 420});
  EXPECT_EQ(child.heard("hammer port break.mp3"), 4) << "a tap during the swing is no blow";

  // Taking the hammer may have clicked already, so the refused icons are checked against this
  // count and not against zero.
  const int taps = child.heard("Tap Button.mp3");
  for (int tool : {1, 2, 4, 5}) {
    child.pressIcon(fmt::format("Lvl4_Pannel_Tool_{}.png", tool));
    child.up();
  }
  EXPECT_EQ(child.heard("Tap Button.mp3"), taps);

  strike(child);
  child.wait(1);
  EXPECT_FALSE(child.sees("Lvl4_wall_4.png"));
  lookIntoEar(child, "Lvl4_Pannel_Tool_1.png");
  EXPECT_TRUE(child.sees(kCanalBoard));
}

TEST(Level4, AThornThatIsNotDroppedIntoTheHandGoesBack) {
  Child child(4);
  breakWall(child);
  child.pressIcon("Lvl4_Pannel_Tool_5.png");
  pullThorn(child, {395, 775});

  // This one is next to the hand, which doesn't take it straight away.
  child.dragTo(Vec2{518, 486} - kPluckerTip, 0);
  child.dragTo(Vec2{622, 459} - kPluckerTip, 0.3f);
  child.up();
  child.wait(1);
  // Seven thorns less the one delivered by pullThorn leaves six, so the second thorn is back in
  // place. The six rings below show that it can be pulled again.
  EXPECT_EQ(child.allSeen("Img_kill.png").size(), 6u);

  child.pressIcon("Lvl4_Pannel_Tool_5.png");
  child.wait(0.1f);
  EXPECT_EQ(child.allSeen(kRingPicture).size(), 6u);
}

TEST(Level4, TouchIsBackSoonAfterTheLastThornThoughTheFingerLiftsAtOnce) {
  Child child(4);
  breakWall(child);
  child.pressIcon("Lvl4_Pannel_Tool_5.png");
  child.dragTo({220, 300});
  for (int pulled = 0; pulled < 6; ++pulled) {
    pullThorn(child, child.placeOf(kRingPicture));
    child.wait(0.4f);
  }
  // The last thorn is moved by hand instead of with pullThorn, so that the finger can lift the
  // moment the thorn reaches the hand.
  child.dragTo(child.placeOf(kRingPicture) - kPluckerTip, 0);
  child.wait(0.6f);
  child.dragTo(child.placeOf("Img_hand.png") - Vec2{76, 0} - kPluckerTip, 0);
  child.up();
  child.wait(0.3f);
  EXPECT_TRUE(child.layer().isTouchEnabled());
  child.wait(1);
  EXPECT_FALSE(child.sees("Img_kill.png")) << "the last thorn was not dropped";
}

// Once the hammer has been to the wall, taking its icon sends away the receiving hand if it still waits, and grows
// the icon to its full size if not.
TEST(Level4, TheHammerIconGrowsWhenTakenOnlyOnceTheHandHasBeenSentAway) {
  Child child(4);
  breakWall(child);
  const auto widthWhenTaken = [&child] {
    child.pressIcon("Lvl4_Pannel_Tool_3.png");
    const float width = child.find("Lvl4_Pannel_Tool_3.png").box().width;
    child.up();
    return width;
  };
  const float resting = child.find("Lvl4_Pannel_Tool_3.png").box().width;
  EXPECT_FLOAT_EQ(widthWhenTaken(), resting);
  // A resting width of 110, for example, would grow to 110 / 0.55 = 200. The first taking only
  // sent the hand away, so growth shows from the second on.
  EXPECT_NEAR(widthWhenTaken(), resting / 0.55f, 0.01f) << "full size, from the panel's 0.55";

  child.pressIcon("Lvl4_Pannel_Tool_5.png");
  pullThorn(child, child.placeOf(kRingPicture));
  child.up();
  EXPECT_FLOAT_EQ(widthWhenTaken(), resting) << "the hand that came for the thorn waits again";
}

TEST(Level4, AtTheEndTouchRestsForASecondOnceTheProgressPopupOpens) {
  Child child(4);
  treatLevel4(child);
  child.waitToHear("pop up close.mp3");
  child.waitToHear("pop up open.mp3");
  EXPECT_FALSE(child.layer().isTouchEnabled());
  child.wait(0.9f);
  EXPECT_TRUE(child.layer().isTouchEnabled());
}

}  // namespace
}  // namespace clinic
