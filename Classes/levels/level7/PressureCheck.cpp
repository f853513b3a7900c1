/*
 * Moves a blood-pressure machine between resting, being carried and sitting on the arm. Dragging
 * it onto the arm's rectangle fixes it there and moves the hint ring to the bulb; from then on
 * pump does the work, until a pump that counts as Measured runs the callback and puts the machine
 * away.
 */
#include "levels/level7/PressureCheck.h"

namespace clinic {
namespace {

constexpr Vec2 kArmRing{580, 428};
constexpr Rect kArm{508, 501, 20, 20};
constexpr Vec2 kOnArm{619, 511};
constexpr Vec2 kBulb{650, 581};

}  // namespace

PressureCheck::PressureCheck(Ward& ward, Sprite& icon, std::function<void()> onMeasured)
    : ward_(ward),
      icon_(icon),
      onMeasured_(std::move(onMeasured)),
      ring_(ward.add<HintAnimation>({.z = 10000})),
      machine_(ward.add<BloodPressureMachine>({.at = kParked, .z = 5}, kBulb)) {}

void PressureCheck::take() {
  state_ = State::Carried;
  ring_->RoundHint(kArmRing, 0.3f);
}

void PressureCheck::drag(Vec2 touch) {
  if (state_ != State::Carried) return;
  machine_->setPosition(touch);
  ward_.hideSettingPanal();
  icon_.hide();
  if (!machine_->box().intersects(kArm)) return;

  // Set while the finger is still down, so the putBack at the end of this touch no longer finds
  // Carried and leaves the machine on the arm.
  state_ = State::OnArm;
  machine_->setPosition(kOnArm);
  ring_->RoundHint(kBulb, 1);
  PutSound();
}

void PressureCheck::putBack() {
  if (state_ == State::Carried) putAway();
}

void PressureCheck::pump(Vec2 touch) {
  if (!isOnArm()) return;
  const auto pump = machine_->pumpAt(touch);
  if (pump == BloodPressureMachine::Pump::Refused) return;
  ward_.showSettingPanal();
  if (pump != BloodPressureMachine::Pump::Measured) return;

  onMeasured_();
  playEffect("I AM HAPPY IT'S NORMAL .mp3");
  ward_.burst(kOnArm);
  putAway();
}

void PressureCheck::putAway() {
  state_ = State::Resting;
  ward_.showSettingPanal();
  ring_->HideRoundHint();
  machine_->setPosition(kParked);
  icon_.show();
}

}  // namespace clinic
