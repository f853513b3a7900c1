/*
 * Moves the hammer with the finger until it meets the ring, then plays the whole blow by itself.
 * The blow is made of separate timelines for hammer, icon, ice and sound that are matched only by
 * their numbers, so a change to one has to be carried over to the others.
 */
#include "levels/level5/IceHammer.h"

namespace clinic {
namespace {

constexpr Vec2 kGrip{0, 60};
constexpr Vec2 kHome{86, 690};
constexpr Vec2 kRingPlace{370, 550};
constexpr Vec2 kSwingPlace{334, 450};
constexpr Vec2 kCrack{494, 546};
constexpr int kSwings = 4;

}  // namespace

IceHammer::IceHammer(const Setting& setting, std::function<void()> onIceGone)
    : BrumosTool(setting),
      onIceGone_(std::move(onIceGone)),
      ice_(SkeletonSprite::create("ph5_ice_1.png", setting.patient)->AttachBone("Face", {0, 65})),
      hammer_(ward_.addSprite("ph5_hummer.png", {.scale = 0, .anchor = Vec2{0.5f, 0}})),
      ring_(addTargetRing(ward_, kRingPlace, 1000, 2, 1.95f)),
      splinters_(ward_.add<ParticleSystem>({.at = kCrack, .z = 100000}, "CubeBlast.plist")) {
  ice_->SetOffsetScale(0.2f);
  // A particle system emits from its creation; this one has to wait for ice_PartCall.
  splinters_->stopSystem();
}

void IceHammer::take(Vec2 touch) {
  lift(*hammer_, touch + kGrip);
  ring_->show();
}

bool IceHammer::drag(Vec2 touch) {
  hammer_->setPosition(touch + kGrip);
  if (!ring_->box().intersects(hammer_->box())) return true;

  strike();
  return false;
}

void IceHammer::putBack() {
  ring_->hide();
  shrinkHome(*hammer_, kHome);
}

void IceHammer::strike() {
  retire(*ring_);
  ward_.blockTouch(2.8f);
  // The move takes 0.1 seconds and each swing 0.4. The first swing ends at 0.5, when the ice and
  // the sound begin, and the fourth at 1.7, when the ice has shown three pictures for 0.4 each and
  // bursts.
  hammer_->run(sequence(moveTo(0.1f, kSwingPlace), repeat(kSwings, sequence(rotateTo(0.3f, -50), rotateTo(0.1f, 10))),
                        rotateTo(0.1f, 0), fadeTo(0.3f, 0), setScaleTo(0), fadeTo(0, 255)));
  icon_.run(later(2.6f, scaleTo(0.1f, 1)));
  ice_->run(later(0.5f, animate(0.4f, numbered("ph5_ice_{}.png", 2, 4)), call([this] { ice_PartCall(); }),
                  fadeTo(0.3f, 0), call(onIceGone_)));
  ward_.run(later(0.5f, repeat(kSwings, SoundAction("ice_hammer_hit.mp3", 0.4f))));
  cheer(kCrack, 3);
  onDone_();
}

void IceHammer::ice_PartCall() {
  playEffect("ice break.mp3");
  splinters_->resetSystem();
}

}  // namespace clinic
