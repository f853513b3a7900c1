/*
 * Shows hints with two sprites that are made once and then only moved, scaled and faded by
 * actions. Each new hint settles its sprite first, which also ends a wait that is still running,
 * so an older hint cannot break into a newer one.
 */
#include "helpers/HintAnimation.h"

#include "helpers/Motions.h"

namespace clinic {
namespace {

constexpr Vec2 kUnused{1000000, 1000000};
constexpr Vec2 kHidden{10000, 100000};
constexpr Vec2 kSlideShift{50, 0};

void putAway(Sprite& sprite) {
  sprite.stopActions();
  sprite.setPosition(kHidden);
  sprite.setOpacity(0);
}

}  // namespace

HintAnimation::HintAnimation()
    : hand_(addSprite("Indication_Hand.png", {.at = kUnused, .opacity = 0})),
      ring_(addSprite("Indication2.png", {.at = kUnused, .scale = 1.5f, .opacity = 0})) {}

void HintAnimation::RoundHint(Vec2 point, float wait) {
  settle(*ring_, 0);
  ring_->setZ(100000);
  ring_->setPosition(point);
  // The pulse below starts at once, so during the wait a ring that was put away stays unseen
  // through its opacity of 0, not through its scale.
  ring_->run(later(wait, fadeTo(0.01f, 255), setScaleTo(1)));
  ring_->run(forever(scaleTo(0.5f, 0.8f), delay(0.01f), scaleTo(0.5f, 1.5f), delay(0.01f)));
}

void HintAnimation::HideRoundHint() { putAway(*ring_); }

void HintAnimation::BlinkHint(Vec2 point) {
  settle(*hand_);
  blinkAt(point);
}

void HintAnimation::BlinkHint(Vec2 point, float wait) {
  settle(*hand_, 0);
  // Scale 0 covers the wait while the blink already runs. One round takes 1.5 seconds, so after a
  // wait of 2 the hand appears 0.5 seconds into the second round.
  hand_->run(later(wait, setScaleTo(1)));
  blinkAt(point);
}

void HintAnimation::blinkAt(Vec2 point) {
  hand_->show();
  hand_->setPosition(point);
  hand_->run(forever(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f)));
}

void HintAnimation::OneWayHintAnimation(float wait, Vec2 from, Vec2 to, int passes, float seconds) {
  const Vec2 start = from + kSlideShift;
  settle(*hand_);
  hand_->setPosition(start);
  const Action slide = sequence(moveTo(seconds, to + kSlideShift), vanish(), place(start), delay(0.2f), appear());
  // kEndless, -2, becomes 4294967294 passes, more than a century at one second each. After a
  // smaller number of passes the hand stays in sight at its start until it is hidden.
  hand_->run(later(wait, appear(), fadeIn(0), repeat(static_cast<std::uint32_t>(passes), slide)));
}

void HintAnimation::TwoWayHintAnimation(float wait, Vec2 from, Vec2 to, int passes, float seconds) {
  settle(*hand_);
  hand_->show();
  hand_->setPosition(from);
  const Action roundTrip = sequence(moveTo(seconds, to), moveTo(seconds, from));
  hand_->run(later(wait, fadeIn(0), repeat(static_cast<std::uint32_t>(passes), roundTrip)));
}

void HintAnimation::HideHint() { putAway(*hand_); }

}  // namespace clinic
