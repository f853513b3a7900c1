/*
 * Turns touch events into one finger's drag in the layer's own coordinates, carried from event to
 * event by the followed finger's id.
 */
#include "scene/Layer.h"

#include "core/Director.h"

namespace engine {

Layer::Layer() {
  setSize(director().windowSize());
  setAnchor({0.5f, 0.5f});
  placeByCorner();
}

void Layer::onTouchesBegan(const Touches& touches) {
  const Touch& touch = touches.front();
  // Stays null if the input no longer knows the earlier finger, whose drag then gets no touchEnded
  // here.
  const Touch* earlier =
      followedFinger_ && followedFinger_ != touch.id ? director().input().finger(*followedFinger_) : nullptr;
  followedFinger_ = touch.id;
  if (const auto point = earlier ? toLocal(earlier->location) : std::nullopt) touchEnded(*point);
  // Checked only after touchEnded, whose handler may have turned touch off or removed the layer.
  if (!isTouchEnabled() || !isOnStage()) return;
  if (const auto point = toLocal(touch.location)) touchBegan(*point);
}

void Layer::onTouchesMoved(const Touches& touches) {
  const Touch* touch = followedIn(touches);
  if (const auto point = touch ? toLocal(touch->location) : std::nullopt) touchMoved(*point);
}

void Layer::onTouchesEnded(const Touches& touches) {
  const Touch* touch = followedIn(touches);
  if (!touch) return;
  followedFinger_.reset();
  if (const auto point = toLocal(touch->location)) touchEnded(*point);
}

const Touch* Layer::followedIn(const Touches& touches) const {
  // Once the input has lost the followed finger, the first changed touch is taken, as when none is
  // followed.
  const bool anyWillDo = !followedFinger_ || !director().input().finger(*followedFinger_);
  for (const Touch& touch : touches) {
    if (touch.changed && (anyWillDo || touch.id == followedFinger_)) return &touch;
  }
  return nullptr;
}

}  // namespace engine
