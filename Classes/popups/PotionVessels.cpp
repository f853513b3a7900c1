/*
 * Shows a potion jar being filled and then emptied into a medicine bottle. The liquids are
 * progress bars behind the glass of their vessels, so the jar and its potion must be moved
 * together. `pour` sets up its whole sequence at once, as delayed actions that keep in step only
 * through their times.
 */
#include "popups/PotionVessels.h"

#include "helpers/Motions.h"

namespace clinic {
namespace {

constexpr Vec2 kLidOn{267, 310};
constexpr Vec2 kLidOff{157, 167};
constexpr Vec2 kTipShift{-120, 180};
constexpr float kTipDegrees = -110;
constexpr float kPortionPercent = 20.3f;
constexpr Color kDropTint{255, 0, 255};

Action lidJump(Vec2 to, float degrees) { return spawn(jumpTo(0.5f, to, 100, 1), rotateBy(0.5f, degrees)); }

}  // namespace

PotionVessels::PotionVessels(Node& popup)
    : popup_(popup),
      medicine_(popup.add<ProgressBar>({.at = Vec2{260.5f, 200}, .z = 6}, "Level_2_medicin-bottle-liquid.png")),
      lid_(popup.addSprite("Level_2_medicin--bottle--opener.png", {.at = kLidOn, .z = 8})),
      potion_(popup.add<ProgressBar>({.at = Vec2{460, 245}, .scale = 0.95f}, "Level_2_mixing-bottle--liquid.png")),
      jar_(popup.addSprite("Level_2_mixing-bottle.png", {.at = Vec2{463, 250}, .z = kJarZ})) {
  popup.addSprite("Level_2_medicin-bottle.png", {.at = Vec2{261, 231}, .z = 7});
}

void PotionVessels::addPortion() {
  potion_->run(later(1, progressFromTo(0.5f, potion_->percent(), potion_->percent() + kPortionPercent)));
}

void PotionVessels::pour(float wait) {
  // Counted from `wait`: the lid is off at 0.5 s, the jar has tipped at 1 s, the liquid runs until
  // 3 s, and at 4.5 s the jar is upright just as the lid lands. A change to one delay has to be
  // matched in the others.
  lid_->run(later(wait, spawn(lidJump(kLidOff, -540), SoundAction("lead open.mp3", 0.5f)), delay(3.5f),
                  lidJump(kLidOn, 540)));

  const Action tip = later(wait + 0.5f, spawn(moveBy(0.5f, kTipShift), rotateBy(0.5f, kTipDegrees)), delay(3),
                           spawn(moveBy(0.5f, -kTipShift), rotateBy(0.5f, -kTipDegrees)));
  jar_->run(tip);
  potion_->run(tip);

  medicine_->run(later(wait + 1, spawn(progressFromTo(2, 0, 100), SoundAction("liquid pour.mp3", 2))));
  potion_->run(later(wait + 1, progressFromTo(2, 100, 0)));
  for (const float second : {1.f, 2.f, 3.f}) drip(wait + second);
}

void PotionVessels::drip(float wait) {
  // The drop shares the liquid's z, 6, so it falls behind the bottle's glass at 7.
  Sprite* drop = popup_.addSprite("levl2_Drop.png", {.at = Vec2{270, 350}, .z = medicine_->z(), .visible = false});
  drop->setColor(kDropTint);
  drop->run(later(wait, appear(), moveBy(1, {0, -120}), removeSelf()));
}

}  // namespace clinic
