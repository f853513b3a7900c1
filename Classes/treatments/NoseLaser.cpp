/*
 * Takes the machine through Resting, Carried, Waiting and Aiming. drag() opens the popup once the
 * carried nozzle reaches the nose, and inside it grab() and release() switch between Aiming and
 * Waiting while aim() looks for bubbles to hit. A release before the nose, close() and the last
 * burst all end in goHome(), which brings back Resting. A bubble bursts only when its animation is
 * over, so the end is decided in play_animation() and not in aim().
 */
#include "treatments/NoseLaser.h"

#include "helpers/Aim.h"
#include "treatments/ContactMarker.h"

namespace clinic {
namespace {

// All three offsets start from the touch, not from the machine. A touch at (300, 400) puts the
// machine at (300, 500), the nozzle at (240, 610) and the end of the beam at (150, 690).
constexpr Vec2 kGrip{0, 100};
constexpr Vec2 kNozzle{-60, 210};
constexpr Vec2 kBeamEnd{-150, 290};
constexpr Vec2 kMachineAway{-1000, 123};
constexpr Vec2 kMachineStand{202, 123};
constexpr Vec2 kHandPlace{184, 180};

constexpr int kMachineZ = 1000;

constexpr const char* kWholeBubble = "level_3_bubble03_1.png";

struct BubbleValues {
  Vec2 place;
  Scale scale;
  float rotation;
  Rect target;
};
constexpr std::array<BubbleValues, 4> kBubbles{{{{512, 454}, {1, 1.1f}, 0, {533, 440, 30, 30}},
                                                {{522, 594}, {1.1f, 1.1f}, -80, {536, 607, 30, 30}},
                                                {{378, 474}, {1, 0.8f}, 50, {384, 460, 30, 30}},
                                                {{233, 605}, {1, 1.1f}, 150, {218, 597, 30, 30}}}};

}  // namespace

NoseLaser::NoseLaser(Ward& ward, ToolPanel& panel, Praise& praise, Values values, std::function<void()> onCleared)
    : ward_(ward),
      panel_(panel),
      praise_(praise),
      values_(std::move(values)),
      onCleared_(std::move(onCleared)),
      popup_(ward.add<Layer>({.z = 100, .scale = 0})),
      noseRing_(ward.add<HintAnimation>({.z = values_.ringZ})),
      hand_(ward.add<HintAnimation>({.z = values_.handZ})),
      machine_(ward.addSprite("level3_useleser-machin.png",
                              {.at = panel.home(values_.tool), .z = kMachineZ, .visible = false})),
      beam_(machine_->addSprite("level_3_leser.png", {.at = Vec2{-32, 249}, .visible = false})) {
  popup_->addSprite("Complete_PopupBg.png", {.at = kCentre});
  popup_->addSprite("level_3_inner-view.png", {.at = Vec2{384, 517}, .z = 20});
  closeButton_ = popup_->addSprite("Level_1_Keypopup_close-button.png", {.at = Vec2{658, 798}, .z = 20});
  for (const BubbleValues& bubble : kBubbles) {
    const Placement placement{.at = bubble.place, .z = 25, .scale = bubble.scale, .rotation = bubble.rotation};
    // The rings belong to the ward and not to the popup, so they don't shrink with it and
    // hideRings() has to put them away. The list mustn't grow after this, because aim() leaves an
    // iterator into it in a running action.
    bubbles_.push_back(
        {popup_->addSprite(kWholeBubble, placement), ward.add<HintAnimation>({.z = values_.ringZ}), bubble.target});
  }
}

void NoseLaser::take() {
  state_ = State::Carried;
  if (!cleared_) noseRing_->RoundHint(values_.ring, 0.5f);

  Sprite& icon = panel_.icon(values_.tool);
  settle(icon, 0);
  icon.hide();
  icon.setPosition(kParked);
  // The trip home ends with vanish(), which would hide the machine in the child's hand if it were
  // taken again on the way.
  machine_->stopActions();
  machine_->setPosition(panel_.home(values_.tool));
  machine_->show();
}

bool NoseLaser::touchPopup(Vec2 touch) {
  if (!isOpen()) return false;
  if (machine_->box().contains(touch)) grab();
  // If the machine covers the button, one touch does both, and closing has the last word because
  // it leaves the state at Resting.
  if (closeButton_->box().contains(touch)) close();
  return true;
}

void NoseLaser::drag(Vec2 touch) {
  if (state_ != State::Carried && state_ != State::Aiming) return;
  machine_->setPosition(touch + kGrip);
  ward_.hideSettingPanal();

  if (state_ == State::Aiming) {
    // Once the bubbles are cleared the machine can still be carried about, but it no longer opens
    // the popup.
    aim(touch);
  } else if (!cleared_ && reachesNose(touch)) {
    open();
  }
}

// The squares have sides of 96 * 0.3 = 28.8 and 96 * 0.5 = 48, so they meet while the nozzle is
// within 38.4 of the nose on both axes.
bool NoseLaser::reachesNose(Vec2 touch) const {
  const auto reaches = [nozzle = contactMarker(touch + kNozzle, 0.3f)](Vec2 nose) {
    return nozzle.intersects(contactMarker(nose, 0.5f));
  };
  return reaches(values_.nose) || (closedByHand_ && values_.secondNose && reaches(*values_.secondNose));
}

// Letting go on the way to the nose sends the machine home. Letting go while aiming only parks it
// at its stand, and the popup stays open with its burst bubbles gone.
void NoseLaser::release() {
  if (state_ == State::Carried) {
    audio().stopAllEffects();
    goHome();
  } else if (state_ == State::Aiming) {
    audio().stopAllEffects();
    state_ = State::Waiting;
    machine_->setPosition(kMachineStand);
    hand_->BlinkHint(kHandPlace, 1);
    hideRings();
  }
}

bool NoseLaser::close() {
  if (!isOpen()) return false;
  audio().stopAllEffects();
  TapSound();
  ward_.playLater(0.2f, "pop up close.mp3", 0.39f);
  closedByHand_ = true;
  closePopup();
  for (Bubble& bubble : bubbles_) {
    bubble.fate = Bubble::Fate::Whole;
    // A bubble that was just hit still has a call to play_animation() ahead, which would mark it
    // as burst after the popup has closed.
    bubble.sprite->stopActions();
    bubble.sprite->setPicture(kWholeBubble);
    bubble.sprite->show();
  }
  return true;
}

void NoseLaser::open() {
  state_ = State::Waiting;
  hideRings();
  ward_.blockTouch(2);

  popup_->run(scaleTo(0.5f, 1, Ease::BackOut));
  popup_->run(later(0.1f, popupOpenSound()));
  popup_->run(later(2, SoundAction(values_.complaint, values_.complaintLength)));

  // The jump to x -1000 lets the machine slide in from the left, wherever the finger held it.
  machine_->setPosition(kMachineAway);
  machine_->run(moveTo(1, kMachineStand));
  // This runs beside the slide, and its first pause is as long as the slide, so the machine begins
  // to pulse when it stands.
  machine_->run(forever(delay(1), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1)));
  beam_->show();
  hand_->BlinkHint(kHandPlace, 1);
}

void NoseLaser::grab() {
  state_ = State::Aiming;
  for (const Bubble& bubble : bubbles_) {
    // Bubbles that are hit or burst get no ring, so after a pause the rings show just what is left
    // to do.
    if (bubble.fate == Bubble::Fate::Whole) bubble.ring->RoundHint(bubble.sprite->position(), 0.5f);
  }
  TapSound();
}

void NoseLaser::aim(Vec2 touch) {
  hand_->HideHint();
  settle(*machine_);

  // The spark is a square with a side of 96 * 0.2 = 19.2. It hits a bubble by touching its target
  // or by lying on the ring around its picture, and one call hits at most one bubble.
  const Rect spark = contactMarker(touch + kBeamEnd, 0.2f);
  const auto hit = std::ranges::find_if(bubbles_, [&spark](const Bubble& bubble) {
    return bubble.fate == Bubble::Fate::Whole &&
           (spark.intersects(bubble.target) || isOnRing(spark.centre(), bubble.sprite->position()));
  });
  if (hit == bubbles_.end()) return;

  beamSound_ = playEffect("laser.mp3");
  // The search takes only whole bubbles, so the drags that follow during the animation can't hit
  // this one twice.
  hit->fate = Bubble::Fate::Hit;
  hit->ring->HideRoundHint();
  hit->sprite->run(
      sequence(animate(0.3f, numbered("level_3_bubble03_{}.png", 1, 3)), call([this, hit] { play_animation(*hit); })));
}

void NoseLaser::play_animation(Bubble& bubble) {
  const Vec2 place = bubble.sprite->position();
  ward_.add<ParticleSystem>({.at = place, .z = 1000000}, "dirt_particle.plist");
  bubble.sprite->hide();
  bubble.fate = Bubble::Fate::Burst;
  audio().stopEffect(beamSound_);
  ward_.burst(place, 0.1f);
  praise_.AppritiationSound();

  // A bubble that is hit but still animating counts as unfinished, so the popup stays open until
  // the last animation has run.
  cleared_ = std::ranges::all_of(bubbles_, [](const Bubble& each) { return each.fate == Bubble::Fate::Burst; });
  if (!cleared_) return;
  closePopup();
  onCleared_();
}

// The back key can close the popup while it is still opening, so whatever is left of the opening stops here.
void NoseLaser::closePopup() {
  popup_->stopActions();
  popup_->run(scaleTo(0.3f, 0));
  hand_->HideHint();
  beam_->hide();
  goHome();
}

void NoseLaser::goHome() {
  // With the state at Resting, the rest of the same drag and its release do nothing until take()
  // is called.
  state_ = State::Resting;
  settle(*machine_);
  machine_->run(sequence(moveTo(0.5f, panel_.home(values_.tool)), vanish()));
  panel_.bringBack(values_.tool);
  hideRings();
  ward_.showSettingPanal();
  ward_.blockTouch(1);
}

void NoseLaser::hideRings() {
  noseRing_->HideRoundHint();
  for (const Bubble& bubble : bubbles_) bubble.ring->HideRoundHint();
}

}  // namespace clinic
