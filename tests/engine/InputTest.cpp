/*
 * Plays fingers, a mouse and the back key against a small stage and checks who hears them. The
 * fixture sets a one-item menu beside a Listener with a higher z, so a touch shows up either in
 * presses or as letters in the listener's string. Those strings fix the order of the events as
 * well as the coordinates a layer is given.
 */
#include "support/Matchers.h"

namespace clinic {
namespace {

constexpr Vec2 kButton{500, 500};

/// Notes "v" for a touch that begins, ">" for a move and "^" for an end, each with its x.
struct Listener : Layer {
  Listener() {
    setTouchEnabled(true);
    setKeypadEnabled(true);
  }
  void touchBegan(Vec2 point) override { heard += fmt::format("v{:.0f} ", point.x); }
  void touchMoved(Vec2 point) override { heard += fmt::format(">{:.0f} ", point.x); }
  void touchEnded(Vec2 point) override { heard += fmt::format("^{:.0f} ", point.x); }
  void keyBackClicked() override { heard += "back "; }

  std::string heard;
};

class Touching : public testing::Test {
 protected:
  Stage stage{{{"button.png", Image(40, 40, kWhite)}}};
  int presses = 0;
  Menu* menu = stage.layer().add<Menu>({.at = kButton});
  MenuItem* item = menu->addItem("button.png", [this] { ++presses; });
  Listener* listener = stage.layer().add<Listener>({.z = 1});
};

TEST_F(Touching, EveryListeningLayerGetsATouchInItsOwnCoordinates) {
  // Being invisible does not keep a layer from hearing. Its origin lies 5 to the right, so x 10
  // arrives as 5.
  const Listener* shifted = listener->add<Listener>({.at = Vec2{5, 0}, .visible = false});
  // At scale 0 no point of the stage has a place inside the layer, so it gets no touch.
  const Listener* flat = listener->add<Listener>({.scale = 0});
  stage.drag({10, 10}, {20, 10}, 0);
  EXPECT_EQ(listener->heard, "v10 >20 ^20 ");
  EXPECT_EQ(shifted->heard, "v5 >15 ^15 ");
  EXPECT_EQ(flat->heard, "");
}

TEST_F(Touching, AMenuKeepsItsTouchAndActsWhenTheFingerLiftsOnTheItem) {
  // The item spans 480 to 520, so a finger lifted at 515 presses it and one lifted at 525 does
  // not.
  stage.drag(kButton, kButton + Vec2{15, 0});
  stage.drag(kButton, kButton + Vec2{25, 0});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(listener->heard, "");

  // A touch that began elsewhere cannot press the item by ending on it.
  stage.drag({10, 10}, kButton, 0);
  EXPECT_EQ(presses, 1);
}

TEST_F(Touching, AMenuThatIsOffHiddenShrunkOrGoneLetsTheTouchThrough) {
  menu->setTouchEnabled(false);
  stage.tap(kButton);
  menu->setTouchEnabled(true);
  stage.layer().hide();
  stage.tap(kButton);
  stage.layer().show();
  item->setScale(0);
  stage.tap(kButton);
  EXPECT_EQ(listener->heard, "v500 ^500 v500 ^500 v500 ^500 ");

  item->setScale(1);
  // The menu goes while the finger is still down on its item, and the lift must not run the
  // action.
  stage.down(kButton);
  menu->removeFromParent();
  stage.step();
  stage.up();
  EXPECT_EQ(presses, 0);
}

TEST_F(Touching, ALayerHearsOnlyWhatHappensWhileItsTouchIsOn) {
  listener->setTouchEnabled(false);
  stage.down({10, 10});
  listener->setTouchEnabled(true);
  stage.move({20, 10}, 0);
  listener->setTouchEnabled(false);
  stage.up();
  listener->setTouchEnabled(true);
  stage.tap({30, 10});
  EXPECT_EQ(listener->heard, ">20 v30 ^30 ");
}

TEST_F(Touching, AFastMouseGivesOneMoveAFrame) {
  stage.down({10, 10});
  // Sixteen moves arrive before the step, and only the last position, 26, is passed on.
  for (float x = 11; x <= 26; ++x) director().input().touch(Input::Phase::Moved, 0, {x, 10});
  stage.step();
  EXPECT_EQ(listener->heard, "v10 >26 ");
}

TEST_F(Touching, ASecondFingerEndsTheFirstOnesDragAndTakesOver) {
  stage.down({10, 10}, 0);
  stage.down({100, 10}, 1);
  // The first finger's drag was ended at 10 when the second came down, so this move and its lift
  // go unheard.
  stage.move({20, 10}, 0, 0);
  stage.move({110, 10}, 0, 1);
  stage.up(0);
  stage.up(1);
  EXPECT_EQ(listener->heard, "v10 ^10 v100 >110 ^110 ");
}

TEST_F(Touching, NoFingerStaysDownThroughALostEndOrATripToTheBackground) {
  stage.down({10, 10});
  stage.down({20, 10});
  stage.down(kButton, 1);
  stage.background();
  stage.foreground();
  stage.step();
  EXPECT_EQ(listener->heard, "v10 ^10 v20 ^20 ");
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(director().input().fingers().empty());
}

TEST_F(Touching, WhatATouchOpensDoesNotHearThatTouchAndWhatItRemovesHearsNoMore) {
  struct Opener : Listener {
    void touchBegan(Vec2) override {
      old->removeFromParent();
      opened = add<Listener>();
    }
    // The Ref keeps the layer alive after its removal, so that its string can still be read.
    Ref<Listener> old = weak(add<Listener>()).lock();
    Listener* opened = nullptr;
  };
  const Opener* opener = stage.layer().add<Opener>();
  stage.down({10, 10});
  EXPECT_EQ(opener->old->heard, "");
  EXPECT_EQ(opener->opened->heard, "");
}

TEST_F(Touching, TheBackKeyReachesLayersThatListenForIt) {
  stage.back();
  listener->setKeypadEnabled(false);
  stage.back();
  EXPECT_EQ(listener->heard, "back ");
}

TEST(Surface, PixelsFromTheTopLeftBecomeDesignUnitsFromTheBottomLeft) {
  const Child child({.frameSize = {384, 256}});
  // The axes scale separately: 96 * 768 / 384 = 192, and 1024 - 64 * 1024 / 256 = 768.
  EXPECT_THAT(director().toWindow({96, 64}), IsAbout(192, 768));
}

}  // namespace
}  // namespace clinic
