/*
 * Checks a node that cuts holes into one picture and lays another over it, by reading colours off
 * the screen. Red is the object, green the sprite on top, and blue lies below and shows through
 * the holes.
 */
#include <gmock/gmock.h>

#include "support/Stage.h"
#include "widgets/Mask_For_Nail.h"

namespace clinic {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

Ref<Sprite> square(Color color, Vec2 centre, int side) {
  const auto sprite = make<Sprite>(make<ImageTexture>(Image(side, side, color)));
  sprite->setPosition(centre);
  return sprite;
}

TEST(Mask_For_Nail, WhatLiesBelowShowsThroughWhereTheMaskWasWhenAsked) {
  Stage stage;
  stage.layer().addChild(square(kBlue, {200, 200}, 400));
  const auto hole = square(kWhite, {100, 300}, 40);
  Mask_For_Nail* node = stage.layer().addChild(
      Mask_For_Nail::createMaskForObject(square(kRed, {200, 200}, 400), square(kGreen, {300, 100}, 40), hole));
  node->mask();
  // Changes to the mask after it was drawn must not show until it is drawn again.
  hole->setPosition({100, 100});
  hole->setOpacity(128);
  EXPECT_EQ(stage.colorAt({100, 300}), kBlue);
  EXPECT_EQ(stage.colorAt({100, 100}), kRed);
  EXPECT_EQ(stage.colorAt({300, 100}), kGreen);

  node->reDrawMask();
  stage.loseContext();
  EXPECT_EQ(stage.colorAt({100, 300}), kBlue);
  // A mask at opacity 128 takes away 128 of 255 parts of red, which leaves 127 and lets 128 of
  // blue through. The first hole is still there, even after the lost context.
  EXPECT_EQ(stage.colorAt({100, 100}), (Color{127, 0, 128}));

  node->setObject(square(kGreen, {300, 300}, 40));
  node->maskWithoutClear();
  // The old red stays under the new object until `mask` starts from an empty picture.
  EXPECT_EQ(stage.colorAt({200, 200}), kRed);
  node->mask();
  EXPECT_EQ(stage.colorAt({200, 200}), kBlue);
}

TEST(Mask_For_Nail, IsNotMadeWithoutAnObjectOrAMask) {
  Stage stage;
  EXPECT_EQ(Mask_For_Nail::createMaskForObject(nullptr, nullptr, make<Sprite>()), nullptr);
  EXPECT_EQ(Mask_For_Nail::createMaskForObject(make<Sprite>(), nullptr, nullptr), nullptr);
  // One pattern covers both refusals and their order.
  EXPECT_THAT(stage.log(), testing::ContainsRegex("Invalid sprite for object.*Invalid sprite for mask"));
}

}  // namespace
}  // namespace clinic
