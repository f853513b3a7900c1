/*
 * Lets a sprite follow one finger and be scaled and turned by two. A touch that begins on the
 * sprite arms the drag and notes the offset to the finger; moves use that offset, and the end
 * disarms it and checks the close button. Places are compared in the parent's space, so the sprite
 * needs a parent while it gets touches.
 */
#include "widgets/GestureSprite.h"

#include <climits>
#include <utility>

#include "widgets/Pinch.h"

namespace clinic {
namespace {

constexpr const char* kLastTagKey = "GestureTag";
constexpr Rect kDragArea{100, 250, 550, 600};
constexpr int kPhaseWithPinch = 4;

}  // namespace

GestureSprite::GestureSprite(const std::string& picture) : Sprite(picture) { setTouchEnabled(true); }

Ref<GestureSprite> GestureSprite::create(const std::string& picture) {
  const auto sprite = make<GestureSprite>(picture);
  return sprite->texture() ? sprite : nullptr;
}

Ref<GestureSprite> GestureSprite::create(const std::string& picture, const std::string& closeButton) {
  const Ref<GestureSprite> sprite = create(picture);
  if (!sprite) return nullptr;

  // A stored 0 gives 1 and 7 gives 8; INT_MAX wraps to 1 instead of overflowing.
  const int tag = settings().getInt(kLastTagKey) % INT_MAX + 1;  // A damaged file may hold any number.
  settings().set(kLastTagKey, tag);
  sprite->setTag(tag);
  sprite->closeButton_ =
      sprite->addSprite(closeButton, {.at = Vec2{sprite->size().width, sprite->size().height}, .z = 100});
  sprite->closeButton_->setTag(tag);
  return sprite;
}

void GestureSprite::ReloadGestures() {
  settings().set(kLastTagKey, 0);
  settings().flush();
}

void GestureSprite::setCloseButtonsVisible(bool visible) {
  // The sprite's own button is reached through the parent's children too, so without a parent
  // nothing changes.
  if (!parent()) return;
  for (const Ref<Node>& sibling : parent()->children()) {
    const auto* sprite = dynamic_cast<GestureSprite*>(sibling.get());
    if (sprite && sprite->closeButton_) sprite->closeButton_->setVisible(visible);
  }
}

bool GestureSprite::isUnder(const Touch& touch) const {
  const std::optional<Vec2> point = parent()->toLocal(touch.location);
  return point && box().contains(*point);
}

void GestureSprite::onTouchesBegan(const Touches& touches) {
  // This comes before the hit test: a further finger stops the drag, unless the event's first
  // touch lies on the sprite and arms it again.
  if (director().input().fingers().size() > 1) dragArmed_ = false;
  if (!isUnder(touches.front())) return;
  dragArmed_ = true;
  dragOffset_ = position() - *parent()->toLocal(touches.front().location);
}

void GestureSprite::onTouchesMoved(const Touches& touches) {
  if (touches.size() == 2 && game.selectedPhase == kPhaseWithPinch) pinch(touches);
  if (touches.size() == 1 && dragArmed_) drag(touches.front());
}

void GestureSprite::drag(const Touch& touch) {
  const std::optional<Vec2> point = parent()->toLocal(touch.location);
  // With the sprite at {300, 400} and the finger down at {310, 420}, the offset is {-10, -20}, so
  // a finger at {350, 450} puts the sprite at {340, 430}. The area limits the finger, not the
  // sprite.
  if (point && kDragArea.contains(touch.location) && !moveOff_) setPosition(*point + dragOffset_);
}

void GestureSprite::pinch(const Touches& touches) {
  const Pinch pinch(touches);
  if (!isUnder(pinch.leader())) return;

  if (closeButton_) closeButton_->setScale(1);
  if (!scaleOff_) setScale(pinch.scaleOf(*this, lowerLimit_, upperLimit_));
  turned_ += pinch.turnOf(*this);
  if (!rotateOff_) setRotation(turned_);
}

void GestureSprite::onTouchesEnded(const Touches& touches) {
  // The exchange comes first, so the drag is disarmed whatever the button's state.
  if (!std::exchange(dragArmed_, false) || !closeButton_ || !closeButton_->isVisible()) return;
  const std::optional<Vec2> point = toLocal(touches.front().location);
  // The button is a child, so its box is in this sprite's space. Removal may free the sprite, so
  // nothing may follow it.
  if (point && closeButton_->box().contains(*point)) RemoveParent();
}

}  // namespace clinic
