/*
 * Opens and closes a popup of five thumbnails with ticks, from a touch, the back key or the level
 * itself. Two global flags steer it: WhichPopUpOpen lets touches close it, and isnoticeboardopen,
 * which openIfTouched sets, lets the back key do so. Both open and close first stop what is still
 * running on the popup, its close button and the backdrop, then start new actions in a gentle or
 * an abrupt style. The ticks follow the level's done flags, read anew at each opening.
 */
#include "treatments/ProgressPopup.h"

namespace clinic {
namespace {

constexpr Vec2 kButtonStart{900, 58};
constexpr Vec2 kButtonPlace{703, 88};
constexpr Vec2 kButtonPlaceOnTallPhones{703, 0};
constexpr PerTool<float> kThumbnailRows{684, 589, 489, 390, 290};
constexpr PerTool<float> kTickRows{684, 589, 496, 395, 295};

void clearGates() { game.WhichPopUpOpen = game.isnoticeboardopen = false; }

}  // namespace

// The popup keeps a reference to `done`, so the flags must outlive it. The thumbnails need five
// names, one for each tick.
ProgressPopup::ProgressPopup(Ward& ward, Values values, const PerTool<bool>& done)
    : ward_(ward),
      values_(std::move(values)),
      done_(done),
      button_(ward.addSprite("comman_done_popup_thumb.png", {.at = kButtonStart, .z = values_.buttonZ})),
      backdrop_(ward.addSprite(values_.backdrop,
                               {.at = values_.backdropPlace, .z = values_.backdropZ, .scale = 0, .visible = false})),
      popup_(ward.add<Layer>({.z = values_.z, .scale = 0, .anchor = values_.anchor})) {
  popup_->addSprite("comman_done_pop-up.png", {.at = kCentre});
  closeButton_ = popup_->addSprite("Level_1_Keypopup_close-button.png", {.at = Vec2{614, 762}, .scale = 0});
  for (std::size_t i = 0; i < ticks_.size(); ++i) {
    popup_->addSprite(values_.thumbnails[i],
                      {.at = Vec2{262, kThumbnailRows[i]}, .z = 3, .scale = values_.thumbnailScales[i]});
    ticks_[i] = popup_->addSprite("comman_tikmark.png", {.at = Vec2{482, kTickRows[i]}, .z = 3, .scale = 0});
  }
}

void ProgressPopup::slideIn() {
  const bool lowered = game.Changscal && values_.lowersButtonOnTallPhones;
  button_->run(later(1.2f, moveTo(0.5f, lowered ? kButtonPlaceOnTallPhones : kButtonPlace, Ease::BackOut)));
}

void ProgressPopup::wobble() {
  // The moves of 20 up and 20 down cancel out, so the button ends where it began.
  button_->run(sequence(moveBy(0.2f, {0, 20}), repeat(7, sequence(rotateTo(0.09f, 8), rotateTo(0.09f, -8))),
                        rotateTo(0.1f, 0), moveBy(0.2f, {0, -20})));
}

bool ProgressPopup::closeIfTouched(Vec2 point) {
  if (!game.WhichPopUpOpen || !backdrop_->isVisible()) return false;
  if (closeButton_->box().contains(point)) {
    close(values_.byButton);
    return !values_.touchGoesOn;
  }
  // A touch that misses both the close button and the backdrop closes nothing, but still stops
  // here while the popup is open.
  if (backdrop_->box().contains(point)) close(values_.byBackdrop);
  return true;
}

bool ProgressPopup::openIfTouched(Vec2 point) {
  if (backdrop_->isVisible() || !button_->box().contains(point)) return false;
  game.isnoticeboardopen = true;
  open();
  return !values_.touchGoesOn;
}

bool ProgressPopup::closeByBackKey() {
  if (!game.isnoticeboardopen) return false;
  ward_.showSettingPanal();
  close(values_.byBackKey);
  return true;
}

void ProgressPopup::open() {
  const Opening& opening = values_.opening;
  game.WhichPopUpOpen = true;
  if (opening.tapSound) TapSound();
  ward_.blockTouch(1);

  stopAnimations();
  popup_->run(later(opening.wait, scaleTo(opening.seconds, 1)));
  if (opening.gentle) {
    button_->run(bounce(0.2f));
    // An abrupt closing and showBriefly both leave the close button at scale 0, and nothing else
    // in this branch would bring it back.
    closeButton_->setScale(1);
    backdrop_->run(later(0.2f, dimming(opening.backdropScale)));
  } else {
    closeButton_->run(later(opening.seconds, scaleTo(0.5f, 1, Ease::BackOut)));
    backdrop_->setScale(opening.backdropScale);
    backdrop_->setOpacity(255);
    backdrop_->show();
  }
  // The sound runs on the ward, so stopAnimations does not cancel it when the popup is closed
  // early.
  ward_.run(later(opening.soundDelay, popupOpenSound()));
  popTicks();
}

void ProgressPopup::close(const Closing& closing) {
  clearGates();
  if (closing.stopsEffects) audio().stopAllEffects();
  if (closing.tapSound) TapSound();
  if (closing.soundDelay) ward_.playLater(*closing.soundDelay, "pop up close.mp3", closing.soundLength);
  ward_.blockTouch(1);

  stopAnimations();
  if (closing.gentle) {
    // The close button needs no shrinking here, as it is a child of the popup and disappears with
    // it.
    closeButton_->run(bounce(0.15f));
    popup_->run(later(0.3f, scaleTo(0.5f, 0)));
    backdrop_->run(later(0.4f, undimming()));
  } else {
    popup_->run(scaleTo(0.5f, 0));
    // The button goes to 0 only when the popup's 0.5 s shrink is over, ready to grow again at the
    // next abrupt opening.
    closeButton_->run(later(0.5f, setScaleTo(0)));
    backdrop_->setScale(0);
    backdrop_->hide();
  }
  for (Sprite* tick : ticks_) tick->run(later(0.5f, scaleTo(0.3f, 0, Ease::BackOut)));
}

void ProgressPopup::showBriefly() {
  game.WhichPopUpOpen = true;
  // The popup starts to shrink at 0.2 + 0.5 + 2.5 = 3.2 s; the flags are cleared just before, at
  // 0.2 + 0.3 + 2.6 = 3.1 s.
  popup_->run(sequence(delay(0.2f), scaleTo(0.5f, 1), delay(2.5f), scaleTo(0.5f, 0)));
  closeButton_->run(sequence(setScaleTo(1), delay(values_.closeButtonStay), scaleTo(0.5f, 0)));
  button_->run(bounce(0.2f));
  backdrop_->run(sequence(delay(0.2f), dimming(1), delay(2.6f), call(clearGates), undimming()));
  ward_.run(later(0.2f, popupOpenSound()));
  ward_.run(later(2.8f, popupCloseSound()));
  popTicks();
}

// The back key can close the popup while it is still opening, and what was left of that must not run afterwards.
void ProgressPopup::stopAnimations() {
  for (Node* node : std::initializer_list<Node*>{popup_, closeButton_, backdrop_}) node->stopActions();
}

void ProgressPopup::popTicks() {
  for (std::size_t i = 0; i < ticks_.size(); ++i) {
    if (!done_[i]) continue;
    // The wait depends on the tool's index, so an unfinished tool leaves a gap. With the default
    // delay, index 2 pops at 0.8 + 0.4 = 1.2 s and sounds at 1.3 s.
    const float wait = values_.firstTickDelay + 0.2f * static_cast<float>(i);
    ticks_[i]->run(later(wait, scaleTo(0.3f, 1, Ease::BackOut)));
    ticks_[i]->run(later(wait + values_.tickSoundLag, SoundAction("tool entry.mp3", 0.31f)));
  }
}

}  // namespace clinic
