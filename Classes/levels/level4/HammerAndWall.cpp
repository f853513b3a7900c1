/*
 * Trades the panel's icon for a second, larger hammer at the wall and counts the taps on it.
 * Carrying the icon to a weak spot makes the swap, which happens once. Each tap then swings the
 * hammer, and the fifth brings the wall down, tells the owner and gives the icon back to the
 * panel.
 */
#include "levels/level4/HammerAndWall.h"

#include "treatments/ContactMarker.h"

namespace clinic {
namespace {

constexpr const char* kBlowSound = "hammer port break.mp3";
constexpr int kBlowsNeeded = 5;
constexpr std::array kWeakSpots{contactMarker({390, 330}, 0.6f), contactMarker({476, 406}, 0.6f)};
constexpr float kRaised = -30;
constexpr float kStruck = -60;

}  // namespace

HammerAndWall::HammerAndWall(Ward& ward, Vocals& vocals, ReceivingHand& hand, Sprite& icon, Vec2 iconHome,
                             std::function<void()> wallDown)
    : ward_(ward),
      vocals_(vocals),
      hand_(hand),
      icon_(icon),
      iconHome_(iconHome),
      wallDown_(std::move(wallDown)),
      wall_(ward.addSprite("Lvl4_wall_1.png", {.at = Vec2{463, 401}, .z = 1})),
      hammer_(ward.addSprite(
          icon.picture(),
          {.at = Vec2{366, 286}, .z = 10, .scale = 1.1f, .rotation = kRaised, .anchor = Vec2{0.4f, 0.1f}})),
      hintHand_(ward.addSprite("Indication_Hand.png", {.at = Vec2{402, 393}, .z = 10, .visible = false})),
      ring_(ward.add<HintAnimation>({.z = 1000000000})) {
  icon.setScale(kIconScale);
  icon.setFlipX(true);
  hammer_->setFlipX(true);
  hammer_->hide();
  // The bobbing runs from the start, even while the hand is hidden, so iconMoved() only has to
  // show it.
  hintHand_->run(forever(jumpBy(1, {}, 5, 2)));
}

void HammerAndWall::invite() {
  if (!wantsHammer_) {
    if (hand_.isWaiting()) {
      hand_.sendAway(0.5f);
    } else {
      icon_.setScale(1);
    }
    return;
  }
  if (!vocals_.isLocked()) audio().stopAllEffects();
  vocals_.say("CAN YOU BREAK THIS HURDLE PLEASE .mp3", 2);
  ring_->RoundHint({431, 398});
}

void HammerAndWall::iconMoved() {
  const auto isHit = [this](const Rect& spot) { return icon_.box().intersects(spot); };
  if (!wantsHammer_ || std::ranges::none_of(kWeakSpots, isHit)) return;
  // Cleared first, so that further drags over the spot don't start the swap again.
  wantsHammer_ = false;
  stopInviting();
  hintHand_->show();
  icon_.run(later(0.2f, vanish()));
  hammer_->run(later(0.2f, appear()));
}

void HammerAndWall::strikeIfTouched(Vec2 point) {
  // The hammer stays in sight for 0.3 seconds after the last blow, so the count has to be tested
  // too, or another tap could knock the wall down twice.
  if (!hammer_->isVisible() || blows_ == kBlowsNeeded || !hammer_->box().contains(point)) return;
  playEffect(kBlowSound);
  if (++blows_ > 1) hintHand_->hide();
  // Two swings of 0.1 down and 0.1 up take 0.4 seconds, the same time for which touch is blocked
  // below, so swings don't overlap.
  hammer_->run(repeat(2, sequence(rotateTo(0.1f, kStruck), rotateTo(0.1f, kRaised))));
  if (blows_ < kBlowsNeeded) {
    wall_->setPicture(fmt::format("Lvl4_wall_{}.png", blows_));
  } else {
    knockDown();
  }
  ward_.blockTouch(0.4f);
}

void HammerAndWall::knockDown() {
  wallDown_();
  const EffectId crash = playEffect(kBlowSound);
  wall_->run(later(0.3f, park()));
  hammer_->run(later(0.3f, vanish()));
  // The icon takes over where the hammer stands, at the moment the hammer vanishes. Its way home
  // then lasts until 1.2 seconds after the blow.
  icon_.setPosition(hammer_->position());
  icon_.run(later(0.3f, appear(), moveTo(0.3f, iconHome_), delay(0.3f), scaleTo(0.3f, kIconScale)));
  ward_.burst({457, 375}, 0.3f);
  vocals_.randomVocal(crash);
}

}  // namespace clinic
