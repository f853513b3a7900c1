/*
 * Keeps a skeleton character idling at random and lets a towel wear away the drops on its face. A
 * scheduled method refills animation track 0 whenever its queue runs out and adds a laugh to happy
 * animations. Requested performances use the same track, and a delay action on the node keeps a
 * new one from cutting in too early.
 */
#include "levels/level2/Kevi.h"

#include "helpers/Draws.h"
#include "helpers/Sounds.h"
#include "treatments/Expressions.h"

namespace clinic {
namespace {

constexpr std::array kIdles{"Idle", "Idle_EB", "Idle_Happy", "Idle_Happy_EB"};
constexpr std::array kExpressions{"Down", "Happy", "Happy2", "Left", "Right", "up"};
constexpr int kQueueLength = 10;
constexpr int kExpressionsTurn = 6;

constexpr std::array<Vec2, 8> kSweatDrops{
    {{41, 59}, {30, 141}, {109, 167}, {200, 172}, {131, 96}, {88, 35}, {201, 28}, {251, 134}}};
constexpr Size kTowelReach{40, 40};
constexpr int kOpacityPerWipe = 45;
constexpr int kFaintestDrop = 51;

}  // namespace

Kevi::Kevi()
    : SkeletonAnimation(kRig.json(), kRig.atlas()),
      nose_(wearOnFace("Level_2_nose.png", {0.5f, 0.18f})),
      fever_(wearOnFace("Level_2_fever.png", {0.5f, 0})),
      face_(wearOnFace("Level_2_Dummy_Face.png", {0.5f, 0})) {
  setAnimation(0, "Idle_EB", true);
  for (const Vec2 place : kSweatDrops) {
    drops_.push_back(face_->addSprite("Level_2_drop.png", {.at = place, .rotation = randomBetween(-20, 20)}));
  }
  schedule(&Kevi::PlayAnimations);
}

SkeletonSprite* Kevi::wearOnFace(const std::string& picture, Vec2 anchor) {
  SkeletonSprite* sprite = SkeletonSprite::create(picture, *this)->AttachBone("Face");
  sprite->setAnchor(anchor);
  return sprite;
}

void Kevi::PlayAnimations() {
  laughIfHappy();
  if (hasQueuedAnimation(0)) return;
  // Nothing queued here loops, so the queue drains and is refilled: nine random idles with one
  // expression in sixth place.
  for (int turn = 1; turn <= kQueueLength; ++turn) {
    addAnimation(0, turn == kExpressionsTurn ? anyOf(kExpressions) : anyOf(kIdles), false);
  }
}

void Kevi::laughIfHappy() {
  const std::string animation = currentAnimation(0);
  // This is polled while the same animation goes on, so mayLaugh_ stays false for one animation
  // length to prevent a laugh on every call.
  if (!mayLaugh_ || animation.find("Happy") == std::string::npos) return;
  mayLaugh_ = false;
  playEffect("laugh.mp3");
  scheduleOnce(&Kevi::ResetAnimationSound, animationDuration(animation));
}

void Kevi::lookAtTools() { perform(*this, {"Left"}); }

void Kevi::MouthOpenAnimation() {
  if (performUnlessBusy("Idle_MouthOpen", 4)) addAnimation(0, "Idle_MouthOpen", false);
}

void Kevi::TongueOutAnimation() { performUnlessBusy("TongueOut_Idle", 2); }

bool Kevi::performUnlessBusy(const std::string& animation, float busyLengths) {
  // The delay action is the busy mark for both performances: with a factor of 4, a one-second
  // animation turns away further requests for four seconds.
  if (isRunningActions()) return false;
  run(delay(busyLengths * animationDuration(animation)));
  perform(*this, {animation});
  return true;
}

void Kevi::recoverFromFever() {
  fever_->run(fadeOut(2));
  nose_->run(fadeOut(2));
}

Kevi::Wipe Kevi::wipe(Vec2 point) {
  Wipe wipe;
  const Rect towel = Rect::around(face_->toLocal(point).value_or(Vec2{}), kTowelReach);
  for (Sprite* drop : drops_) {
    if (!drop->box().intersects(towel)) continue;
    // A drop at 255 goes through 210, 165, 120 and 75 to 30, and the sixth stroke sets it to 0.
    // The limit of 51 lies above the 45 taken off, so the subtraction can't pass below zero.
    const bool wet = drop->opacity() >= kFaintestDrop;
    drop->setOpacity(wet ? drop->opacity() - kOpacityPerWipe : 0);
    wipe.touchedDrop = true;
    wipe.soaked |= wet;
  }
  // Removal waits until the loop is over, because erasing would upset the iteration. isDry()
  // depends on it.
  std::erase_if(drops_, [](const Sprite* drop) { return drop->opacity() == 0; });
  return wipe;
}

}  // namespace clinic
