/*
 * Opens, closes and scales the mouth view, and passes touches to the game that a derived class
 * puts on it. `open_` says whether touches count and turns at once, while the scale follows later.
 */
#include "treatments/CloseUp.h"

namespace clinic {
namespace {

void notify(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

CloseUp::CloseUp(Ward& ward, const Values& values, Hooks hooks)
    : ward_(ward), values_(values), hooks_(std::move(hooks)) {
  addSprite("Level_1_transperant.png", {.at = Vec2{0, -100}, .z = kPieceZ, .anchor = Vec2{0, 0}});
  addSprite(values.board, {.at = kCentre, .z = kPieceZ});
  closeButton_ = addSprite("Level_2_close-button.png", {.at = values.closeButtonPlace, .z = values.closeButtonZ});
  setScale(0);
}

void CloseUp::openAfter(float wait) {
  open_ = true;
  scheduleOnce(&CloseUp::grow, wait);
}

void CloseUp::grow() {
  playEffect(values_.request);
  // Ends a shrink that may still be running, which would otherwise pull the scale the other way.
  stopActions();
  run(scaleTo(0.5f, 1, Ease::BackOut));
  notify(hooks_.onShown);
}

void CloseUp::press(Vec2 point) {
  const std::optional<Vec2> local = fromLevel(point);
  // The game gets the touch first, and the close button sees only what `play` did not use.
  if (!open_ || !local || play(*local)) return;
  if (!isRunningActions() && closeButton_->box().contains(*local)) close();
}

void CloseUp::win() {
  // Cleared before the pause, so the won game takes no more touches while it is still on view.
  open_ = false;
  ward_.showSettingPanal();
  scheduleOnce(&CloseUp::shrink, values_.pause);
  notify(hooks_.onWon);
}

void CloseUp::close() {
  TapSound();
  dismiss();
  scheduleOnce(&CloseUp::reset, values_.pause);
  notify(hooks_.onClosed);
}

void CloseUp::dismiss() {
  open_ = false;
  // Without this, a view dismissed during its wait would still grow afterwards.
  unschedule(&CloseUp::grow);
  shrink();
}

void CloseUp::shrink() {
  ward_.showSettingPanal();
  stopActions();
  run(scaleTo(0.5f, 0, Ease::BackIn));
  notify(hooks_.onHidden);
}

}  // namespace clinic
