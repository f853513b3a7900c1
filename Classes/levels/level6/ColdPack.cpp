/*
 * Cools the girl's fever: the pack follows the finger until it touches her forehead, then runs the
 * rest by itself. From there layOn fades both symptoms, sends the pack home and reports the tool
 * as done, while drag returns false so that the level lets go without calling putBack.
 */
#include "levels/level6/ColdPack.h"

namespace clinic {
namespace {

constexpr Vec2 kGrip{0, 50};
constexpr Vec2 kRingPlace{533, 720};
constexpr Rect kForehead{436, 713, 100, 100};
constexpr Vec2 kOnHead{536, 765};
constexpr Vec2 kSparkle{533, 736};
constexpr float kSettlingSeconds = 0.1f;
constexpr float kCoolingSeconds = 2.5f;

}  // namespace

ColdPack::ColdPack(const Setting& setting)
    : GirlsTool(setting),
      dirtyNose_(SkeletonSprite::create("level_6_Dirty Nose.png", setting.girl, kFeverZ)->AttachBone("Nose")),
      fever_(pinOn(setting.girl, "level_6_alex_fever.png", "face", {0, 60}, kFeverZ)),
      pack_(ward_.addSprite("level_6_Cold Pack On Use.png", {.at = kParked, .z = 25})),
      ring_(addTargetRing(ward_, kRingPlace)) {
  fever_->CanUpdateScaling(false);
}

bool ColdPack::drag(Vec2 touch) {
  carry(*pack_, touch + kGrip);
  if (!pack_->box().intersects(kForehead)) return true;

  layOn();
  return false;
}

void ColdPack::putBack() {
  ring_->hide();
  flyHome(*pack_);
}

void ColdPack::layOn() {
  playEffect("ice bag.mp3");
  ring_->hide();
  ward_.blockTouch(1.1f);
  pack_->run(moveTo(kSettlingSeconds, kOnHead));
  // The pack leaves after 0.1 + 2.5 = 2.6 seconds, when the symptoms have faded, and its icon
  // shows again at 3.1.
  flyHome(*pack_, kSettlingSeconds + kCoolingSeconds);
  for (Sprite* symptom : {fever_, dirtyNose_}) symptom->run(fadeTo(kCoolingSeconds, 0));
  praise_.sayAfter(kCoolingSeconds);
  ward_.burst(kSparkle, 3);
  onDone_();
}

}  // namespace clinic
