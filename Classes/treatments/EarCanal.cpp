/*
 * Runs a cotton bud through the states Clean, Dirty and Delivered, driven by touches that count
 * only at full size. While the bud is clean, touchMoved() passes the finger to lead(), which keeps
 * it to the canal until it meets the dirt and clean() makes it dirty. From then on carry() moves
 * it freely until it meets the receiving hand and deliver() shrinks the view. Closing early goes
 * through reset(), which puts it all back to Clean.
 */
#include "treatments/EarCanal.h"

namespace clinic {
namespace {

constexpr const char* kCleanBud = "Lvl4_Img_Move_Tool_1.png";
constexpr const char* kDirtyBud = "Lvl4_cotton_2.png";
constexpr Vec2 kBudHome{636, 534};
constexpr Vec2 kDirtyBudRest{329, 773};
constexpr Vec2 kDirtyBudGrip{0, 80};
constexpr Vec2 kBudHandPlace{385, 740};
/// A little more than the bud's picture, so that a finger that keeps to the middle of the tracing hand gets through.
constexpr Size kBudReach{116, 116};
/// The bud jumps to the finger, and must not stick because it was taken by its far end.
constexpr Rect kEntrance = Rect::around(kBudHome, kBudReach);

constexpr int kViewZ = 1000002;
constexpr int kHandOverViewZ = 1000010;
constexpr int kHintZ = 10000000;

struct Segment {
  Vec2 place;
  Scale scale;
  float rotation = 0;
};

/// Thin hidden strips along the middle of the drawn passage.
constexpr std::array<Segment, 6> kSegments{{{{490, 520}, {0.12f, 0.18f}},
                                            {{350, 423}, {0.12f, 0.08f}, -90},
                                            {{235, 329}, {0.08f, 0.15f}},
                                            {{133, 450}, {0.12f, 0.06f}, -90},
                                            {{132, 649}, {0.12f, 0.06f}, -90},
                                            {{220, 770}, {0.08f, 0.2f}}}};

constexpr Vec2 kPathStart{677, 496};
constexpr std::array<Vec2, 5> kPath{{{397, 488}, {404, 298}, {183, 303}, {182, 730}, {384, 735}}};

// Each of the five legs takes 0.3 s whatever its length, so the tour lasts 1.5 s. The hand jumps
// back to the start while its opacity is 0, so the return isn't seen.
Action tracePath() {
  std::vector<Action> legs;
  for (Vec2 corner : kPath) legs.push_back(moveTo(0.3f, corner));
  return forever(delay(0.3f), sequence(std::move(legs)), fadeTo(0.3f, 0), place(kPathStart), fadeTo(0.3f, 255));
}

}  // namespace

EarCanal::EarCanal(Ward& ward, ReceivingHand& hand, const Values& values, Hooks hooks)
    : EarView(ward, kViewZ, "Lvl4_inner-par.png", {398, 540}, {689, 915}),
      hand_(hand),
      values_(values),
      hooks_(std::move(hooks)),
      dirt_(layer_->addSprite("Lvl4_dirt.png", {.at = Vec2{320, 796}})),
      bud_(layer_->addSprite(kCleanBud, {.at = kBudHome, .z = 102})),
      budInHand_(hand.addItem(kDirtyBud, {-60, 20})),
      pathHand_(layer_->addSprite("Indication_Hand.png", {.at = kPathStart, .z = kHintZ})),
      budHand_(layer_->addSprite("Indication_Hand.png", {.z = kHintZ, .visible = false})),
      ring_(ward.add<HintAnimation>({.z = values.ringZ})) {
  for (const auto& [place, scale, rotation] : kSegments) {
    segments_.push_back(
        layer_->addSprite("Img_Part_1.png", {.at = place, .scale = scale, .rotation = rotation, .visible = false}));
  }
  pathHand_->run(tracePath());
}

void EarCanal::touchBegan(Vec2 point) {
  if (!isOpen() || !isFullSize() || !bud_->box().contains(point)) return;
  // A dirty bud that is still gliding to its resting place can't be taken, as the glide and the
  // finger would both set its position.
  if (bud_->isRunningActions() || waitsForFade()) return;
  TapSound();
  budHeld_ = true;
  if (budState_ == Bud::Dirty) {
    hideBudHand();
    ring_->RoundHint(values_.ringPlace, values_.ringDelay);
  } else if (values_.pathHandGoesAtTouch) {
    pathHand_->hide();
  }
}

void EarCanal::touchMoved(Vec2 point) {
  if (!isOpen() || !isFullSize() || !budHeld_) return;
  if (budState_ == Bud::Clean) {
    lead(point);
  } else {
    carry(point);
  }
}

void EarCanal::touchEnded() {
  // This returns before the hold is dropped, so a finger lifted while the view is still growing
  // leaves the bud held, as reset() left it.
  if (!isFullSize()) return;
  budHeld_ = false;
  if (budState_ == Bud::Clean) {
    bud_->setPosition(kBudHome);
  } else if (budState_ == Bud::Dirty && !waitsForFade()) {
    ring_->HideRoundHint();
    bud_->run(moveTo(values_.restSeconds, kDirtyBudRest));
    showBudHand(0.2f);
  }
}

bool EarCanal::isBudInCanal() const {
  // The entrance spans x 578 to 694 and y 476 to 592 and is tested by the bud's position alone, so
  // a bud at home can set off whether or not a strip is in reach.
  if (kEntrance.contains(bud_->position())) return true;
  const Rect reach = Rect::around(bud_->position(), kBudReach);
  return std::ranges::any_of(segments_, [&reach](const Sprite* part) { return reach.intersects(part->box()); });
}

// It is the bud's old place that is tested, so a bud that is pulled into the wall sticks there until it is let go.
void EarCanal::lead(Vec2 point) {
  if (!isBudInCanal()) return;
  pathHand_->hide();
  bud_->setPosition(point);
  if (bud_->box().intersects(dirt_->box())) clean();
}

void EarCanal::clean() {
  budState_ = Bud::Dirty;
  // Dropping the hold makes the child touch the bud anew before carry() can move it.
  budHeld_ = false;
  bud_->setPosition(dirt_->position());
  bud_->setPicture(kDirtyBud);
  dirt_->run(fadeTo(values_.dirtFadeSeconds, 0));
  showBudHand(values_.budHandDelay);
  hand_.comeIn(values_.receivingHandSeconds);
  // The view lies at z 1000002, so the hand is lifted to 1000010 to show in front of it, after the
  // time it was given to come in.
  hand_.run(later(values_.receivingHandSeconds, ZorderChange(kHandOverViewZ)));
  if (hooks_.cleaned) hooks_.cleaned(dirt_->position());
}

void EarCanal::carry(Vec2 point) {
  // A finger at (300, 500) holds the dirty bud at (300, 580).
  bud_->setPosition(point + kDirtyBudGrip);
  if (bud_->box().intersects(hand_.box())) deliver();
}

// The bud is scaled to nothing, and its twin, a child of the hand, shows in its place and leaves
// with the hand. The view shrinks without reset(), so the dirt stays gone.
void EarCanal::deliver() {
  budState_ = Bud::Delivered;
  bud_->setScale(0);
  ring_->HideRoundHint();
  budInHand_->show();
  budInHand_->run(later(1, vanish()));
  // Set at once as well, because the lift scheduled in clean() may still be pending when the bud
  // arrives early.
  hand_.setZ(kHandOverViewZ);
  hand_.leave(0.5f, 0.5f);
  hand_.run(later(1, ZorderChange(ReceivingHand::kUsualZ)));
  shrink({.wait = 1, .seconds = 0.2f});
  // Called without a check, so unlike cleaned this hook must be set.
  hooks_.delivered();
}

// The bud starts out held, so that it follows the finger that opens the view again.
void EarCanal::reset() {
  budState_ = Bud::Clean;
  budHeld_ = true;
  bud_->stopActions();
  bud_->setPosition(kBudHome);
  bud_->setPicture(kCleanBud);
  // A fade cut short by closing would go on dimming the dirt after its opacity is set back.
  dirt_->stopActions();
  dirt_->setOpacity(255);
  pathHand_->show();
  hideBudHand();
  ring_->HideRoundHint();
  hand_.putAway();
  hand_.setZ(ReceivingHand::kUsualZ);
}

void EarCanal::showBudHand(float wait) {
  // The old run is stopped so that two waits or bounces never overlap, and the place is set again
  // because a stopped bounce can leave the hand in mid-jump.
  budHand_->stopActions();
  budHand_->setPosition(kBudHandPlace);
  budHand_->run(later(wait, appear(), forever(jumpBy(1, {}, 10, 2))));
}

void EarCanal::hideBudHand() {
  budHand_->stopActions();
  budHand_->hide();
}

}  // namespace clinic
