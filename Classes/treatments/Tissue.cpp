/*
 * Lets a carried tissue fade the snot stroke by stroke, then throws the tissue away and later
 * brings the snot back. The cycle runs from take through drag to throwAway, whose two timers call
 * complet_level and show_liquid. The wipes_ counter holds the progress between carries, and
 * carried_ gates drag and putBack.
 */
#include "treatments/Tissue.h"

#include "treatments/ContactMarker.h"

namespace clinic {
namespace {

constexpr Vec2 kGrip{0, 100};
constexpr Vec2 kTip{0, 130};

}  // namespace

Tissue::Tissue(Ward& ward, ToolPanel& panel, SkeletonAnimation& patient, Values values, Hooks hooks)
    : ward_(ward),
      panel_(panel),
      values_(std::move(values)),
      hooks_(std::move(hooks)),
      snot_(SkeletonSprite::create("level3_boo.png", patient, 12)->AttachBone(values_.bone, values_.snotOffset)),
      ring_(ward.add<HintAnimation>({.z = values_.ringZ})),
      sound_(ward.add<RubbingSound>({}, "tissue rub.mp3", 0.2f)),
      tissue_(ward.addSprite("level3_tissue.png", {.at = kParked, .z = 1000})),
      dustbin_(ward) {
  snot_->SetOffsetScale(values_.snotScaleOffset);
}

void Tissue::take() {
  carried_ = true;
  tissue_->stopActions();
  tissue_->setPosition(panel_.home(values_.tool));
  tissue_->show();
  // Until show_liquid resets the counter there is nothing to wipe, so the tissue can be carried
  // but gives no hint.
  if (wipes_.isDone()) return;

  ring_->RoundHint(values_.ring, values_.ringDelay);
  playEffect("WIPE OFF THE NOSE PLEASE.mp3");
}

void Tissue::drag(Vec2 touch) {
  if (!carried_) return;
  tissue_->setPosition(touch + kGrip);
  ward_.hideSettingPanal();
  if (wipes_.isDone() || !contactMarker(touch + kTip, 0.5f).intersects(values_.target)) return;

  sound_->playUnlessRecent();
  ring_->HideRoundHint();
  // The opacity falls from 255 by 5 a stroke, so it reaches the limit of 5 after 50 strokes.
  if (wipes_.rub(*snot_)) throwAway();
}

void Tissue::putBack() {
  if (!std::exchange(carried_, false)) return;
  ring_->HideRoundHint();
  tissue_->run(moveAndPark(0.5f, panel_.home(values_.tool)));
  ward_.showSettingPanal();
  ward_.blockTouch(1);
}

void Tissue::throwAway() {
  hooks_.onWiped();
  snot_->setOpacity(0);
  snot_->hide();
  // Touch stays off until complet_level turns it on again 1.2 s later.
  ward_.setTouchEnabled(false);
  ward_.burst(values_.target.origin());

  dustbin_.Action_level3_dustbin(tissue_->position());
  tissue_->hide();
  // With this cleared, a putBack that follows does not send the discarded tissue home.
  carried_ = false;
  ward_.after(1.2f, [this] { complet_level(); });
  ward_.after(10, [this] { show_liquid(); });
}

void Tissue::complet_level() {
  playEffect("VERY GOOD .mp3");
  ward_.showSettingPanal();
  ward_.setTouchEnabled(true);
  if (hooks_.onThrownAway) hooks_.onThrownAway();
}

void Tissue::show_liquid() {
  snot_->setOpacity(255);
  snot_->show();
  wipes_.reset();
}

}  // namespace clinic
