/*
 * Moves a two-piece tool with the finger and swaps a worn thing for a loose copy when the tool
 * grips it. The level adds its targets, then calls take, follow and pick as the finger moves, and
 * ends a grip with drop or goHome. An unseen tip sprite, placed by follow, decides what pick can
 * reach.
 */
#include "treatments/Plucker.h"

namespace clinic {
namespace {

constexpr Vec2 kBodyGrip{-17, 80};
constexpr Vec2 kJawGrip{-30, 100};
constexpr Vec2 kTipGrip{-50, 145};
constexpr Vec2 kHinge{0.3f, 0.5f};
constexpr float kClosedJaw = 15;

}  // namespace

Plucker::Plucker(Node& level, const Values& values)
    : level_(level),
      values_(values),
      body_(level.addSprite("ph5_move_plucker_1.png", {.z = 103, .scale = 0})),
      jaw_(level.addSprite("ph5_move_plucker_2.png", {.z = 100, .scale = 0, .anchor = kHinge})),
      tip_(level.addSprite("my_Indication2.png", {.scale = 0.5f, .visible = false})) {}

// Add all targets before the first pick: held_ points into targets_, and a push_back can move the
// elements.
void Plucker::addTarget(SkeletonSprite& worn, Vec2 ringPlace, Vec2 grip) {
  Sprite* ring = addTargetRing(level_, ringPlace, 99);
  targets_.push_back({&worn, ring, level_.addSprite(worn.picture(), {.z = 102, .scale = 0}), grip});
}

void Plucker::take(Vec2 touch) {
  lift(*body_, touch + kBodyGrip);
  lift(*jaw_, touch + kJawGrip);
  for (const Target& target : targets_) target.ring->show();
}

void Plucker::follow(Vec2 touch) {
  body_->setPosition(touch + kBodyGrip);
  jaw_->setPosition(touch + kJawGrip);
  tip_->setPosition(touch + kTipGrip);
  if (held_) held_->copy->setPosition(touch + held_->grip);
}

bool Plucker::pick(Vec2 touch) {
  const auto reached = std::ranges::find_if(
      targets_, [this](const Target& target) { return target.ring->box().intersects(tip_->box()); });
  if (held_ || reached == targets_.end()) return false;

  held_ = &*reached;
  held_->ring->hide();
  held_->worn->hide();
  lift(*held_->copy, touch + held_->grip);
  jaw_->setRotation(kClosedJaw);
  return true;
}

// Something must be held, since the result of open is dereferenced unchecked. The worn piece stays
// hidden, and the count feeds hasPluckedAll.
Sprite& Plucker::drop() {
  const Target& target = *open();
  retire(*target.ring);
  ++dropped_;
  return *target.copy;
}

void Plucker::goHome() {
  // Only a target that was not dropped is still held here, so dropped ones stay off the patient.
  if (const Target* target = open()) {
    target->worn->show();
    target->copy->setScale(0);
  }
  for (const Target& target : targets_) target.ring->hide();
  body_->run(shrinkInto(values_.bodyHome, values_.moveSeconds, values_.shrinkSeconds));
  jaw_->run(shrinkInto(values_.jawHome, values_.moveSeconds, values_.shrinkSeconds));
}

Plucker::Target* Plucker::open() {
  jaw_->setRotation(0);
  return std::exchange(held_, nullptr);
}

}  // namespace clinic
