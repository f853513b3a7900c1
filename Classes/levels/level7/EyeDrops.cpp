/*
 * Puts a drop into each of two eyes with a pipette taken from a bottle. The state moves from Away
 * to InBottle when the drops are set out and to Carried when the bottle is touched; drags count
 * only in that last state. Bringing the tip to an untreated eye starts a timed show of the drop,
 * and after the second eye the bottle is cleared away and the owner is told.
 */
#include "levels/level7/EyeDrops.h"

namespace clinic {
namespace {

constexpr Vec2 kGrip{0, -110};
constexpr Vec2 kTip{5, -210};
constexpr Size kTipSize{7.2f, 7.2f};
constexpr Color kGreen{24, 238, 102};

Sprite* addEyeRing(Node& level, Vec2 eye) {
  return level.addSprite("Indication2.png", {.at = eye, .z = 100, .scale = 0});
}

}  // namespace

EyeDrops::EyeDrops(Ward& ward, std::function<void()> onTreated)
    : ward_(ward),
      onTreated_(std::move(onTreated)),
      bottle_(ward.addSprite("level_7_Drop_bottle.png", {.at = Vec2{630, 240}, .z = 55, .scale = 0})),
      pipetteInBottle_(ward.addSprite("level_7_dropsPipetteIn.png", {.at = Vec2{625, 350}, .z = 60, .scale = 0})),
      pipette_(ward.addSprite("level_7_dropsPipette.png", {.at = Vec2{625, 288}, .z = 100, .scale = 0})),
      liquid_(pipette_->addSprite("level_7_green.png", {.at = Vec2{39, 74}, .z = 47})),
      drop_(ward.addSprite("water drops.png", {.z = 51, .scale = 0})),
      eyes_{{{addEyeRing(ward, {422, 667}), {419, 785}, {419, 680}},
             {addEyeRing(ward, {522, 667}), {518, 785}, {519, 680}}}} {
  liquid_->setColor(kGreen);
  drop_->setColor(kGreen);
}

void EyeDrops::setOut() {
  state_ = State::InBottle;
  for (Sprite* part : {bottle_, pipetteInBottle_}) part->run(scaleTo(0.1f, 1));
  ward_.playLater(0.5f, "PUT THE EYE DROPS IN EYES .mp3", 1.82f);
}

// putBack must come first, as it acts only while the state is Carried. With Away set before it, a
// pipette in the hand would stay visible.
void EyeDrops::putAway(float seconds) {
  putBack();
  state_ = State::Away;
  for (Sprite* part : {bottle_, pipetteInBottle_}) part->run(scaleTo(seconds, 0));
}

bool EyeDrops::takeIfTouched(Vec2 touch) {
  if (state_ == State::Away || !bottle_->box().contains(touch)) return false;
  state_ = State::Carried;
  TapSound();
  for (const Eye& eye : eyes_) {
    // A ring that is already pulsing is left alone, so a second pulse is not stacked on it.
    if (!eye.treated && !eye.ring->isRunningActions()) eye.ring->run(pulse(0.2f, 0.6f, 0.5f));
  }
  return true;
}

void EyeDrops::drag(Vec2 touch) {
  if (state_ != State::Carried) return;
  ward_.hideSettingPanal();
  showPipette(true);
  pipette_->setPosition(touch + kGrip);
  for (Eye& eye : eyes_) {
    // The tip is what counts, not the finger: a touch at {417, 877} puts it at {422, 667}, the
    // middle of the first ring.
    if (!eye.treated && eye.ring->box().intersects(Rect::around(touch + kTip, kTipSize))) holdOver(eye);
  }
}

void EyeDrops::putBack() {
  if (state_ != State::Carried) return;
  state_ = State::InBottle;
  ward_.showSettingPanal();
  showPipette(false);
  for (const Eye& eye : eyes_) settle(*eye.ring, 0);
}

// The pipette still counts as carried, so a child who keeps her finger down goes straight on to the other eye.
void EyeDrops::holdOver(Eye& eye) {
  // Marked at once, before the half-second wait, so that another drag cannot start the same eye
  // again.
  eye.treated = true;
  settle(*eye.ring, 0);
  ward_.blockTouch(2);
  pipette_->setPosition(eye.pipettePlace);
  ward_.after(0.5f, [this, &eye] { funEyeDrop(eye.dropPlace); });
}

void EyeDrops::funEyeDrop(Vec2 dropPlace) {
  ward_.playLater(1.1f, "drops.mp3", 0.29f);
  ward_.after(1.1f, [this] { showPipette(false); });
  // The liquid is full again after 1.3 seconds, when the pipette has been hidden for 0.2, so the
  // refill is not seen. Counted from holdOver that is 1.8 seconds, still within its two-second
  // touch block.
  liquid_->run(sequence(fadeOut(1), delay(0.3f), fadeIn(0)));
  drop_->setPosition(dropPlace);
  drop_->run(later(0.5f, appear(), scaleTo(0.2f, 0.1f), delay(0.1f), moveBy(0.5f, {0, -10}), vanish()));
  ward_.showSettingPanal();
  ward_.burst(dropPlace, 0.8f);

  if (std::ranges::all_of(eyes_, &Eye::treated)) finish();
  if (randomBelow(2) == 1) {
    ward_.playLater(1.5f, "VERY GOOD.mp3", 0.86f);
  } else {
    ward_.playLater(1.5f, "VERY NICE .mp3", 1.41f);
  }
}

void EyeDrops::finish() {
  // Being Away at once makes later drags and the lifting of the finger do nothing, while the
  // bottle stays in view for three more seconds.
  state_ = State::Away;
  game.tooldone = false;
  ward_.playLater(1, "THIS WILL SURELY HELP ME .mp3", 1.93f);
  ward_.after(3, [this] { putAway(); });
  onTreated_();
}

// Exactly one of the two pipettes is shown at a time, so it seems to leave the bottle and return
// to it.
void EyeDrops::showPipette(bool inHand) {
  pipette_->setScale(inHand ? 1 : 0);
  pipetteInBottle_->setScale(inHand ? 0 : 1);
}

}  // namespace clinic
