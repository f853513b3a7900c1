/*
 * Lets the child carry a tool to the patient's mouth, where touching the target rectangle sends
 * the tool back and opens the germ layer in its place. The carrying methods share carried_, while
 * layerUp_ holds from that moment until the layer reports itself hidden, which also brings the
 * progress button back.
 */
#include "levels/level7/GermRemover.h"

namespace clinic {
namespace {

constexpr Vec2 kGrip{0, 60};
constexpr Vec2 kMouthRing{476, 601};
constexpr Rect kMouth{472, 607, 20, 20};

}  // namespace

GermRemover::GermRemover(Ward& ward, Sprite& icon, Sprite& progressButton, std::function<void()> onCleaned)
    : ward_(ward),
      icon_(icon),
      progressButton_(progressButton),
      ring_(ward.add<HintAnimation>({.z = 10000})),
      remover_(ward.addSprite("Level_2_MovingTool_3.png", {.at = kParked, .z = 5})) {
  const auto onWon = [this, report = std::move(onCleaned)] {
    cleaned_ = true;
    report();
  };
  germs_ = ward.add<GermsCleaningLayer>({.z = 30}, ward,
                                        CloseUp::Hooks{.onHidden = [this] { onLayerHidden(); }, .onWon = onWon});
}

void GermRemover::take() {
  carried_ = true;
  if (!cleaned_) ring_->RoundHint(kMouthRing, 1);
}

void GermRemover::drag(Vec2 touch) {
  if (!carried_) return;
  remover_->setPosition(touch + kGrip);
  icon_.hide();
  if (!cleaned_ && remover_->box().intersects(kMouth)) {
    putBack();
    layerUp_ = true;
    progressButton_.setScale(0);
    germs_->openAfter(0.3f);
    PutSound();
  }
  // Comes after putBack, which shows the settings panel, so that the panel ends up hidden when the
  // layer opens as well.
  ward_.hideSettingPanal();
}

void GermRemover::putBack() {
  // Reaching the mouth already calls this from drag, so the exchange makes the call at the end of
  // the same touch do nothing.
  if (!std::exchange(carried_, false)) return;
  ward_.showSettingPanal();
  ring_->HideRoundHint();
  remover_->setPosition(kParked);
  icon_.show();
}

bool GermRemover::touchPopup(Vec2 touch) {
  if (!germs_->isOpen()) return false;
  germs_->press(touch);
  return true;
}

bool GermRemover::close() {
  if (!layerUp_) return false;
  germs_->dismiss();
  return true;
}

void GermRemover::onLayerHidden() {
  layerUp_ = false;
  progressButton_.setScale(1);
}

}  // namespace clinic
