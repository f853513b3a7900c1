/*
 * The node's children are the stickers, and `held_` points to the one in hand or is null. `pickAt`
 * sets it, `follow` moves or transforms that sticker, and `letGo` swaps it for a fresh copy and
 * clears it.
 */
#include "popups/PlasterStickers.h"

#include "helpers/Sounds.h"
#include "widgets/Pinch.h"

namespace clinic {
namespace {

constexpr Vec2 kLandingPlace{334, 673};
/// Above the finger, where the child can see it.
constexpr Vec2 kGrip{0, 40};
constexpr float kFarthestRight = 800;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 2;

}  // namespace

void PlasterStickers::addSticker(int number, Vec2 from) {
  addSprite(fmt::format("ph5_pan_sticker_{}.png", number), {.at = from})->run(moveTo(0.5f, kLandingPlace));
}

void PlasterStickers::removeAll() {
  // Cleared first, as it points to one of the children about to go.
  held_ = nullptr;
  while (!children().empty()) children().back()->removeFromParent();
}

void PlasterStickers::pickAt(Vec2 point) {
  if (held_) held_->setZ(0);
  for (const Ref<Node>& sticker : children()) {
    if (!sticker->box().contains(point)) continue;
    TapSound();
    // No break here: a later child is drawn over an earlier one, so the last hit is the topmost.
    held_ = static_cast<Sprite*>(sticker.get());
  }
}

void PlasterStickers::follow(const Touches& touches) {
  if (!held_) return;
  if (touches.size() == 1) drag(touches.front());
  if (touches.size() == 2) pinch(touches);
}

void PlasterStickers::drag(const Touch& touch) {
  const std::optional<Vec2> point = toLocal(touch.location);
  if (!point || point->x >= kFarthestRight) return;
  held_->setPosition(*point + kGrip);
  held_->setZ(1);
}

void PlasterStickers::pinch(const Touches& touches) {
  const Pinch pinch(touches);
  held_->setScale(pinch.scaleOf(*held_, kSmallestScale, kLargestScale));
  turned_ += pinch.turnOf(*held_);
  held_->setRotation(turned_);
}

void PlasterStickers::letGo() {
  if (!held_) return;
  // The copy takes over only picture and place, which drops scale and turn, and as the newest
  // child it lies on top.
  addSprite(held_->picture(), {.at = held_->position()});
  std::exchange(held_, nullptr)->removeFromParent();
}

}  // namespace clinic
