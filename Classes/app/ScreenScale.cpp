#include "app/ScreenScale.h"

namespace clinic {

void ScreenScale::request(float percent) {
  ScalePixels.store(percent, std::memory_order_relaxed);
  IsScaleWithAnimation.store(true, std::memory_order_release);
}

void ScreenScale::reset() {
  ScalePixels = 100;
  IsScaleWithAnimation = false;
}

// Both take the flag down before they read the value, so that a request that arrives in between is not lost.
void ScreenScale::ScaleMyView() {
  if (IsScaleWithAnimation.exchange(false, std::memory_order_acquire))
    parent()->run(scaleTo(0.5f, {1, anchorParent()}));
}

void ScreenScale::ScaleMyView_Init() {
  IsScaleWithAnimation.exchange(false, std::memory_order_acquire);
  parent()->setScale({parent()->scale().x, anchorParent()});
}

float ScreenScale::anchorParent() {
  const float percent = ScalePixels.load(std::memory_order_relaxed);
  parent()->setAnchor({0.5f, percent < 0 ? 0.f : 1.f});
  return std::abs(percent) / 100;
}

}  // namespace clinic
