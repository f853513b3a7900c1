/*
 * Plays level 5 with simulated touches: breaking the ice, removing bandages, stitching the coat,
 * mending the arm and choosing a cap. The ice comes first, because the other tools refuse until it
 * is gone; after that the order is free, and the tests vary it. Rings mark the places still to be
 * treated, so counting them tells what has been done and what was given back.
 */
#include <gtest/gtest.h>

#include "playthroughs/Level5Play.h"
#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace {

using namespace level5;

const Node& world(const Child& child) { return *child.all("ph5_bg_ambulance.png").at(0)->parent(); }

// Finger 0 rests while finger 1 moves away from it. Their distance grows from about 85, for the
// offset (60, 60), to 500, for (300, 400), which is far more than the scale of 1.5 that the test
// asks for.
void pinchOut(Child& child) {
  child.down({400, 500}, 0);
  child.down({460, 560}, 1);
  child.move({700, 900}, 0.3f, 1);
  child.up(1);
  child.up(0);
}

TEST(Level5, TouchesAloneTakeItToItsEnd) {
  Child child(5);
  playLevel5(child);

  EXPECT_TRUE(child.seesLevelEnd());
  EXPECT_EQ(child.heard("particle 2.mp3"), 1);
  EXPECT_EQ(child.heard("THROW IT IN THE DUST BIN .mp3"), 1);
  EXPECT_EQ(child.heard("LOOK THE DRES IS ALL TORNED .mp3"), 1);
  // The needle test hears 11 of these for two rings, which leaves 6 for the third.
  EXPECT_EQ(child.heard("stitches.mp3"), 17);
  EXPECT_TRUE(child.sees("ph5_cap_use_6.png"));
  for (const char* gone : {"ph5_ice_4.png", "ph5_dirt_1.png", "ph5_dirt_5.png", "ph5_cloth_2_4.png", "ph5_rise.png"}) {
    EXPECT_FALSE(child.sees(gone)) << gone;
  }
  EXPECT_EQ(child.missing(), std::vector<std::string>{});
}

TEST(Level5, CelebratesAlsoWhenTheCapComesLastAndStrandsNoToolMeanwhile) {
  Child child(5);
  breakIce(child);
  stitchCoat(child);
  throwBandagesAway(child);
  mendArm(child);
  EXPECT_FALSE(child.seesLevelEnd());
  putCapOn(child);
  child.tapAt(child.placeOf("ph5_done.png"));
  // The X-ray is taken while the level is ending. It must neither stay on screen nor leave a
  // looping sound behind.
  child.pressIcon("ph5_panel_x_ray.png");
  child.rub({400, 600}, 3);
  child.up();
  child.waitForTouch();

  EXPECT_EQ(child.heard("particle 2.mp3"), 1);
  EXPECT_TRUE(child.seesLevelEnd());
  EXPECT_FALSE(child.sees("ph5_x-ray-machin.png"));
  EXPECT_FALSE(audio().hasLoopingEffects());
}

TEST(Level5, OnlyTheHammerWorksUntilTheIceIsGone) {
  Child child(5);
  child.wait(2.1f);
  for (const char* icon :
       {"ph5_panel_x_ray.png", "ph5_panel_plucker.png", "ph5_panel_cap.png", "ph5_panel_niddle.png"}) {
    child.tapAt(child.placeOf(icon));
  }
  EXPECT_EQ(child.heard("Tap Button.mp3"), 0);

  // The finger that struck the blow is lifted while touch is off, and must not count against the next one.
  breakIce(child);
  child.pressIcon("ph5_panel_plucker.png");
  EXPECT_EQ(child.rings().size(), 5u);
}

TEST(Level5, TwoFingersZoomUntilAToolIsTaken) {
  Child child(5);
  child.waitForTouch();
  child.tapAt({600, 600});
  pinchOut(child);
  EXPECT_GT(world(child).scale().x, 1.5f);

  child.down({600, 600}, 1);
  // Finger 1 is already down, so this touch on the icon is the second one. The picture is still
  // zoomed, hence the conversion from the icon's place to a point in the window.
  child.down(child.toWindow(child.placeOf("ph5_panel_hummer.png")), 0);
  EXPECT_FALSE(child.sees("ph5_hummer.png")) << "a second finger takes nothing";
  child.up(0);
  child.up(1);

  child.pressIcon("ph5_panel_hummer.png");
  child.dragTo({150, 200});
  // Taking a tool undoes the zoom completely, both scale and shift.
  EXPECT_EQ(world(child).scale(), Scale(1));
  EXPECT_EQ(world(child).position(), Vec2{});
}

TEST(Level5, ABandageThatIsLetGoReturnsToBrumo) {
  Child child(5);
  breakIce(child);
  const Vec2 bin = child.placeOf("ph5_dustbin_1.png");
  child.pressIcon("ph5_panel_plucker.png");
  // The jaws are at (-50, 145) from the finger, so the finger goes to (440, 570) to bring them to
  // (390, 715).
  child.dragTo(Vec2{390, 715} - kPluckerJaws);
  EXPECT_EQ(child.rings().size(), 4u);
  EXPECT_NE(child.placeOf("ph5_dustbin_1.png"), bin);
  child.up();

  // The bandage hangs on the skeleton again, so it moves with the body instead of staying with the
  // plucker.
  EXPECT_TRUE(dynamic_cast<SkeletonAnimation*>(child.find("ph5_dirt_5.png").parent()));
  EXPECT_EQ(child.placeOf("ph5_dustbin_1.png"), bin);
  child.pressIcon("ph5_panel_plucker.png");
  EXPECT_EQ(child.rings().size(), 5u);
}

TEST(Level5, TheNeedleOverTwoRingsStitchesBothBeforeItGoesHome) {
  Child child(5);
  breakIce(child);
  child.pressIcon("ph5_panel_niddle.png");
  // From this one position the needle reaches two rings. The finger lifts at once, and both seams
  // must still be finished.
  child.dragTo(Vec2{355, 308} - kNeedleGrip, 0);
  child.up();
  child.waitForTouch();

  EXPECT_EQ(child.heard("stitches.mp3"), 11);
  child.pressIcon("ph5_panel_niddle.png");
  EXPECT_EQ(child.rings().size(), 1u);
}

TEST(Level5, TheCapPanelShowsOnePageHoweverFastItIsTurned) {
  Child child(5);
  breakIce(child);
  putCapOn(child);
  // Forward and straight back, with no wait between, must end on the first page alone, with cap 2
  // and without cap 7.
  for (const char* button : {"ph5_next_cap.png", "ph5_prvs_cap.png"}) child.tapAt(child.placeOf(button));
  child.wait(1);
  EXPECT_TRUE(child.sees("ph5_cap_use_2.png"));
  EXPECT_FALSE(child.sees("ph5_cap_use_7.png"));

  child.tapAt(child.placeOf("ph5_cap_use_2.png"));
  child.waitForTouch();
  EXPECT_EQ(child.allSeen("ph5_cap_use_2.png").size(), 2u) << "on the panel and on his head";
  EXPECT_FALSE(child.sees("ph5_x-ray-machin.png")) << "the X-ray's icon was at that place";
}

}  // namespace
}  // namespace clinic
