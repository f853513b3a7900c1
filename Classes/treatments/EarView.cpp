/*
 * Grows and shrinks the layer that holds the board between scale 0 and 1. open_ flips at once
 * while the scale follows, so during the growth isOpen() is already true and isFullSize() still
 * false.
 */
#include "treatments/EarView.h"

namespace clinic {

EarView::EarView(Ward& ward, int z, const std::string& board, Vec2 boardPlace, Vec2 closeButtonPlace)
    : layer_(ward.add<Layer>({.z = z, .scale = 0})) {
  layer_->addSprite("black--transprant-bg.png", {.at = kCentre});
  layer_->addSprite(board, {.at = boardPlace});
  closeButton_ = layer_->addSprite("Level_1_Keypopup_close-button.png", {.at = closeButtonPlace});
}

void EarView::open(float seconds) {
  open_ = true;
  // A shrink that is still waiting or running would pull the scale back to 0.
  layer_->stopActions();
  layer_->run(scaleTo(seconds, 1));
}

void EarView::close(Exit exit) {
  if (!isOpen()) return;
  reset();
  shrink(exit);
}

void EarView::shrink(Exit exit) {
  open_ = false;
  layer_->stopActions();
  layer_->run(later(exit.wait, scaleTo(exit.seconds, 0)));
}

}  // namespace clinic
