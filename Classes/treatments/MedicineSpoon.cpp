/*
 * Takes the spoon from Empty through Filled and Held to Given, and each method acts only in its
 * own state except fillOn(), which fills from any. Letting go leads back to Filled, so the spoon
 * can be taken again with its medicine.
 */
#include "treatments/MedicineSpoon.h"

namespace clinic {
namespace {

constexpr Vec2 kBowl{32, -5};
constexpr Vec2 kGrip{80, 30};

}  // namespace

MedicineSpoon::MedicineSpoon(Ward& ward, const Values& values)
    : values_(values),
      spoon_(ward.addSprite("spoon.png", {.at = kParked, .z = values.z})),
      medicine_(spoon_->addSprite("Level_2_spoon-medicin.png", {.at = spoon_->size().centre() + kBowl})),
      ring_(ward.add<HintAnimation>({.z = 1000000000})) {}

void MedicineSpoon::fillOn(Sprite& icon) {
  state_ = State::Filled;
  icon.setPicture("Level_2_Panel_Tool_5_2.png");
  spoon_->setPosition(icon.position());
  medicine_->setOpacity(255);
}

void MedicineSpoon::take() {
  if (state_ != State::Filled) return;
  state_ = State::Held;
  // A glide to the resting place may still be running and would pull the spoon off the finger.
  spoon_->stopActions();
  ring_->RoundHint(values_.mouth.origin());
}

bool MedicineSpoon::carry(Vec2 point) {
  if (!isHeld()) return false;
  spoon_->setPosition(point + kGrip);
  if (!spoon_->box().intersects(values_.mouth)) return false;

  // Leaving Held makes further carry() and putBack() calls do nothing, so the medicine is given
  // once per filling.
  state_ = State::Given;
  ring_->HideRoundHint();
  spoon_->setPosition(values_.feedingPlace);
  spoon_->run(later(0.5f, park()));
  medicine_->run(fadeTo(0.5f, 0));
  return true;
}

void MedicineSpoon::putBack() {
  if (!isHeld()) return;
  state_ = State::Filled;
  ring_->HideRoundHint();
  spoon_->run(moveTo(0.3f, values_.restingPlace));
}

}  // namespace clinic
