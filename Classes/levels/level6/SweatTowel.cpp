/*
 * Wipes the sweat off the girl's face a little with each movement of the towel over it, fading all
 * drops together, and sends the towel home once they are gone.
 */
#include "levels/level6/SweatTowel.h"

namespace clinic {
namespace {

constexpr Vec2 kDrops[] = {{-20, 180}, {15, 160}, {-70, 60}, {-40, 70}, {-60, 20}, {0, 0}, {70, 50}, {40, 70}};
constexpr Rect kSweatArea{479, 554, 150, 200};
constexpr Vec2 kGrip{0, 60};
constexpr Vec2 kSparkle{527, 602};
constexpr int kWipedPerStroke = 5;

}  // namespace

SweatTowel::SweatTowel(const Setting& setting)
    : GirlsTool(setting),
      towel_(ward_.addSprite("level_6_Plucker_towel on use.png", {.at = kParked, .z = 25})),
      sound_(ward_.add<RubbingSound>({}, "towel.mp3", 0.3f)) {
  for (const Vec2 offset : kDrops) {
    SkeletonSprite* drop = pinOn(setting.girl, "level_6_Plucker_drop copy 2.png", "face", offset, kSweatZ);
    drop->CanUpdateScaling(false);
    drops_.push_back(drop);
  }
}

bool SweatTowel::drag(Vec2 touch) {
  carry(*towel_, touch + kGrip);
  if (dry_ || !towel_->box().intersects(kSweatArea)) return true;
  // The drops start at 255 and lose 5 per movement, so 51 movements clear them and the next one
  // finishes. The start value must stay a multiple of the step, or this test for exactly zero
  // would be missed.
  if (wetness_ == 0) {
    finish();
    return false;
  }

  wetness_ -= kWipedPerStroke;
  for (Sprite* drop : drops_) drop->setOpacity(wetness_);
  sound_->playUnlessRecent();
  return true;
}

void SweatTowel::finish() {
  dry_ = true;
  playEffect("HA THAT'S NICE .mp3");
  ward_.burst(kSparkle, 0.1f);
  sound_->stop();
  putBack();
  ward_.blockTouch(0.5f);
  onDone_();
}

}  // namespace clinic
