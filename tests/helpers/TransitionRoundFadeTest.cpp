/*
 * Measures the iris between two plain walls by counting pixels of their exact colours. The old
 * scene is red and the new one green, so whatever the iris covers counts for neither. Both walls
 * add to one counter, which shows whether either of them received input during the change.
 */
#include "helpers/TransitionRoundFade.h"
#include "support/Matchers.h"

namespace clinic {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0};

/// A screen of one colour that counts its touches and back keys.
struct Wall : Layer {
  Wall(Color color, int& inputs) : inputs(inputs) {
    // One pixel stretched to 1024 fills the screen with a single colour, so no blended edges spoil
    // the count.
    add<Sprite>({.at = kCentre, .scale = 1024}, make<ImageTexture>(Image(1, 1, color)));
    setTouchEnabled(true);
    setKeypadEnabled(true);
  }
  void touchBegan(Vec2) override { ++inputs; }
  void keyBackClicked() override { ++inputs; }

  int& inputs;
};

class Iris : public testing::Test {
 protected:
  Iris() { stage.layer().add<Wall>({}, kRed, inputs); }

  Ref<Scene> greenScene(const std::string& name) {
    const auto scene = make<Scene>(name);
    scene->add<Wall>({}, kGreen, inputs);
    return scene;
  }

  /// How much of the screen shows the old scene, and how much the new one.
  Vec2 shares() {
    const std::vector<Color> pixels = stage.screenshot().pixels;
    const auto count = [&](Color color) { return static_cast<float>(std::ranges::count(pixels, color)); };
    return Vec2{count(kRed), count(kGreen)} / static_cast<float>(pixels.size());
  }

  Stage stage;
  int inputs = 0;
};

TEST_F(Iris, ClosesOnTheOldSceneAndOpensOnTheNewOne) {
  irisTo(greenScene("green"), 1);
  // The first step shows the old scene still whole, and the times below are counted from it: at
  // 0.5 s the iris is shut.
  stage.step();
  EXPECT_EQ(shares(), (Vec2{1, 0}));
  stage.wait(0.4f);
  const Vec2 closing = shares();
  EXPECT_TRUE(closing.x > 0.01f && closing.x < 0.99f && closing.y == 0);
  stage.wait(0.1f);
  EXPECT_THAT(shares(), IsAbout(0, 0));
  stage.wait(0.1f);
  // Opening mirrors closing, so 0.1 s after the middle shows as much green as there was red 0.1 s
  // before it.
  EXPECT_THAT(shares(), IsAbout(0, closing.x));
  stage.wait(0.4f);
  EXPECT_EQ(shares(), (Vec2{0, 1}));
  EXPECT_EQ(director().runningScene()->name(), "green");
}

TEST_F(Iris, KeepsTouchesAndTheBackKeyFromBothScenes) {
  irisTo(greenScene("green"), 1);
  for (int round = 0; round < 20; ++round) {
    stage.tap(kCentre);
    stage.back();
  }
  // The twenty rounds take up the transition's time, and this step ends it. The tap that follows
  // must then reach the new wall.
  stage.step();
  EXPECT_EQ(inputs, 0);
  stage.tap(kCentre);
  EXPECT_EQ(inputs, 1);
}

TEST_F(Iris, ASecondIrisTakesOverAndNoSceneIsLeftBehind) {
  Ref<Scene> first = greenScene("first");
  const Weak<Scene> skipped = first, old = weak(director().runningScene());
  // The reference is moved away so that the test itself doesn't keep the scene alive; otherwise
  // `skipped` could not expire.
  irisTo(std::move(first), 1);
  // The first iris is still closing here, so its scene has not been shown yet.
  stage.wait(0.2f);
  irisTo(greenScene("second"), 1);
  stage.waitForScene("second");
  EXPECT_EQ(shares(), (Vec2{0, 1}));
  EXPECT_TRUE(skipped.expired() && old.expired());
}

}  // namespace
}  // namespace clinic
