#include "app/ScreenScale.h"

namespace clinic {

void ScreenScale::request(float percent) {
  ScalePixels.store(percent, std::memory_order_relaxed);
  IsScaleWithAnimation.fetch_add(1, std::memory_order_release);
}

void ScreenScale::reset() {
  ScalePixels = 100;
  IsScaleWithAnimation = 0;
  followedByAny_ = 0;
}

// Both count the requests before they read the value, so that a request that arrives in between is not lost.
void ScreenScale::ScaleMyView() {
  const unsigned requests = IsScaleWithAnimation.load(std::memory_order_acquire);
  if (requests == followed_) return;
  followed_ = followedByAny_ = requests;
  parent()->run(scaleTo(0.5f, {1, anchorParent()}));
}

void ScreenScale::ScaleMyView_Init() {
  followed_ = followedByAny_ = IsScaleWithAnimation.load(std::memory_order_acquire);
  parent()->setScale({parent()->scale().x, anchorParent()});
}

float ScreenScale::anchorParent() {
  const float percent = ScalePixels.load(std::memory_order_relaxed);
  parent()->setAnchor({0.5f, percent < 0 ? 0.f : 1.f});
  return std::abs(percent) / 100;
}

}  // namespace clinic
