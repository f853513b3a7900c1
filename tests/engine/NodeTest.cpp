/*
 * Checks where nodes lie and how long they and their textures live. The geometry tests turn, scale
 * and anchor nodes, then compare toWorld, toLocal and box with figures worked out by hand. The
 * lifetime tests hold only Weak handles, replace the scene and step once, since the old scene is
 * let go by then.
 */
#include "support/Matchers.h"

namespace clinic {
namespace {

class Nodes : public testing::Test {
 protected:
  Stage stage{
      {{"wide.png", Image(40, 20, kWhite)}, {"small.png", Image(4, 4, kWhite)}, {"tall.png", Image(4, 8, kBlack)}}};
  Sprite* sprite = stage.layer().addSprite("wide.png", {.at = Vec2{100, 200}});
};

TEST_F(Nodes, ASpriteTurnsClockwiseAboutItsCentreAndCountsFromItsCorner) {
  EXPECT_EQ(sprite->box(), (Rect{80, 190, 40, 20}));
  EXPECT_THAT(sprite->toWorld({0, 0}), IsAbout(80, 190));

  sprite->setRotation(90);
  sprite->setScale({2, 1});
  // Scale comes before rotation: the right edge's middle is 20 from the centre, 40 once scaled,
  // and a clockwise quarter turn points that down, from 200 to 160.
  EXPECT_THAT(sprite->toWorld({40, 10}), IsAbout(100, 160));
  EXPECT_THAT(sprite->toLocal({100, 160}).value(), IsAbout(40, 10));
  EXPECT_THAT(sprite->box().origin(), IsAbout(90, 160));
}

TEST_F(Nodes, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  Layer* layer = stage.layer().add<Layer>({.at = Vec2{10, 0}, .scale = Scale{1, 0.5f}});
  // The anchor starts at the middle, y 512, so halving the height lifts the bottom edge to 256.
  // Anchored at the top it rises to 512.
  EXPECT_THAT(layer->toWorld({0, 0}), IsAbout(10, 256));
  layer->setAnchor({0.5f, 1});
  EXPECT_THAT(layer->toWorld({0, 0}), IsAbout(10, 512));
}

TEST_F(Nodes, AtScaleZeroANodeHasABoxButNoInside) {
  const Node* child = sprite->add<Node>();
  sprite->setScale(0);
  sprite->hide();
  // The box has shrunk to the point (100, 200), which is the far corner of this rectangle. One 9
  // wide stops at 99.
  EXPECT_TRUE(sprite->box().intersects({90, 190, 10, 10})) << "touching edges count";
  EXPECT_FALSE(sprite->box().intersects({90, 190, 9, 10}));
  EXPECT_FALSE(sprite->toLocal({100, 200}));
  EXPECT_FALSE(child->toLocal({100, 200}));
}

TEST_F(Nodes, ASpriteTakesItsNewPicturesSizeUnlessThePictureIsFitted) {
  sprite->fitTexture(textures().load("small.png"));
  EXPECT_EQ(sprite->size(), (Size{40, 20}));
  sprite->setPicture("small.png");
  EXPECT_EQ(sprite->size(), (Size{4, 4}));
}

TEST_F(Nodes, AReplacedSceneTakesItsNodesAndTexturesAlong) {
  const Weak<Texture> texture = sprite->texture();
  // An endless action must not keep its node, and so the texture, alive.
  sprite->run(forever(delay(1)));
  director().replaceScene(make<Scene>("next"));
  stage.step();
  EXPECT_TRUE(texture.expired());
}

TEST_F(Nodes, APictureDecodedAheadShowsAtOnceAndOnlyAKeptOneOutlivesItsScenes) {
  textures().keep("small.png");
  const Weak<Texture> kept = textures().load("small.png");
  const Weak<Texture> unused = textures().prepare("tall.png");
  EXPECT_FALSE(textures().prepare("absent.png"));
  EXPECT_THAT(stage.missing(), testing::Not(testing::Contains("absent.png")));

  stage.layer().addSprite("tall.png", {.at = Vec2{300, 300}});
  stage.step();
  EXPECT_EQ(stage.colorAt({300, 300}), kBlack);

  director().replaceScene(make<Scene>("next"));
  stage.step();
  EXPECT_FALSE(kept.expired());
  EXPECT_TRUE(unused.expired());
}

}  // namespace
}  // namespace clinic
