/*
 * Pinches, drags and double taps on a layer as large as the screen check how far it zooms and
 * moves. The limits are set before touch is enabled: 2 at most, and at least the scale that still
 * covers the window, so no gesture may show what lies beyond the layer's edge.
 */
#include <gtest/gtest.h>

#include "support/Stage.h"
#include "widgets/ZoomController.h"

namespace clinic {
namespace {

struct Zooming : testing::Test, Stage {
  Zooming() {
    zoom->zoomInLimit = 2;
    zoom->zoomOutLimit = zoom->getOptimalZoomOutLimit();
    zoom->setTouchEnabled(true);
  }

  void twoFingersDown() {
    down({100, 200}, 0);
    down({100, 300}, 1);
  }
  float scale() const { return world->scale().x; }

  Layer* world = layer().add<Layer>();
  ZoomController* zoom = layer().addChild(ZoomController::controllerWithNode(*world));
};

TEST_F(Zooming, APinchZoomsFromItsThresholdToItsLimitsAndNeverUncoversTheWindow) {
  twoFingersDown();
  // The scale grows by 0.0018 per unit of spread, so 300 gives 1.54. 600 would give 2.08 and is
  // held at 2; -80 would give 0.856 and is held at 1.
  for (const auto& [spread, expected] : {std::pair{2.9f, 1.f}, {3, 1.0054f}, {300, 1.54f}, {600, 2}, {-80, 1}}) {
    move({100, 300 + spread}, 0, 1);
    EXPECT_NEAR(scale(), expected, 1e-4) << spread;
    EXPECT_NEAR(world->box().overlap(Rect::at({}, My_ScreenSize)).width, 768, 0.01) << spread;
    EXPECT_NEAR(world->box().overlap(Rect::at({}, My_ScreenSize)).height, 1024, 0.01) << spread;
  }
}

TEST_F(Zooming, APinchPullsThePointUnderTheFirstFingerToTheCentre) {
  down({300, 400}, 0);
  down({300, 410}, 1);
  move({300, 1020}, 1, 1);
  EXPECT_LT((world->toWorld({300, 400}) - kCentre).length(), 5);
}

TEST_F(Zooming, OneFingerDragsTheWorldAfterItUpToItsEdge) {
  world->setScale(2);
  press(kCentre);
  dragTo(kCentre + Vec2{100, -50}, 0);
  // By now the world has gone 0.4 of the finger's way.
  EXPECT_EQ(world->position(), (Vec2{40, -20}));
  dragTo({2000, -2000});
  up();
  wait(1);
  // At scale 2 the world is 1536 by 2048, which leaves 384 and 512 to spare on each side of the
  // window.
  EXPECT_EQ(world->position(), (Vec2{384, -512}));
}

TEST_F(Zooming, FingersThatLiftedWhileTouchWasOffAreForgotten) {
  world->setScale(1.5f);
  down({100, 200}, 1);
  zoom->disable();
  up(1);
  zoom->enableWithTouchPriority(0, true);
  // If finger 1 still counted as down, this drag would be a pinch and change the scale.
  drag({400, 400}, {450, 400});
  EXPECT_EQ(scale(), 1.5f);
  EXPECT_GT(world->position().x, 40);
}

TEST_F(Zooming, ADoubleTapZoomsInOnItsPointAndOutAgain) {
  zoom->handleDoubleTapAt({300, 400});
  wait(0.2f);
  EXPECT_EQ(scale(), 2);
  zoom->centerOnPoint({2000, 2000}, 0.5f, 3);
  wait(0.5f);
  EXPECT_EQ(world->position(), (Vec2{-384, -512}));
  zoom->handleDoubleTapAt({300, 400});
  wait(0.2f);
  EXPECT_EQ(world->box(), Rect::at({}, My_ScreenSize));
}

TEST_F(Zooming, TheOptimalLimitCoversTheTighterAxis) {
  zoom->setBoundingRect({0, 0, 1536, 1280});
  // The width needs 768 / 1536 = 0.5 and the height 1024 / 1280 = 0.8; the larger covers both. An
  // empty width has no such ratio and gives 1.
  EXPECT_FLOAT_EQ(zoom->getOptimalZoomOutLimit(), 0.8f);
  zoom->setBoundingRect({0, 0, 0, 2048});
  EXPECT_EQ(zoom->getOptimalZoomOutLimit(), 1);
}

}  // namespace
}  // namespace clinic
