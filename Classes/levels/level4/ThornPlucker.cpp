/*
 * Turns drags of the panel's icon into pulled thorns: after take, the level moves the icon and
 * calls iconMoved, which compares the tip with the thorns, or with the plate once one is held.
 * Each thorn has a picture on the patient and one in the hand, and all share a third in the tip,
 * so pulling is a matter of showing and hiding. A thorn counts as pulled at the drop and not at
 * the pick, which lets putDown give a held one back.
 */
#include "levels/level4/ThornPlucker.h"

#include "helpers/SkeletonSprite.h"
#include "treatments/ContactMarker.h"

namespace clinic {
namespace {

constexpr const char* kThorn = "Img_kill.png";
constexpr int kRingZ = 100000;
constexpr Vec2 kTipOffset{40, 35};
/// Of the plucker's tip, and of the spot where a thorn can be gripped.
constexpr float kGripScale = 0.4f;
constexpr Rect kPlate = Rect::around({624, 478}, {115.2f, 96});

struct ThornValues {
  const char* bone;
  Vec2 offset;
  /// Where it is gripped, however the patient moves.
  Vec2 place;
  bool mirrored = false;
};

constexpr std::array<ThornValues, 7> kThorns{{{"bone28", {-10, 53}, {395, 775}, true},
                                              {"bone26", {30, -40}, {553, 682}},
                                              {"bone4", {60, 70}, {518, 486}},
                                              {"bone7", {0, 0}, {520, 407}},
                                              {"bone10", {-10, -20}, {395, 394}, true},
                                              {"bone15", {0, 20}, {359, 231}, true},
                                              {"bone8", {50, -30}, {578, 249}}}};

}  // namespace

ThornPlucker::ThornPlucker(Ward& ward, Vocals& vocals, SkeletonAnimation& patient, ReceivingHand& hand, Sprite& icon,
                           std::function<void()> allPulled)
    : ward_(ward),
      vocals_(vocals),
      hand_(hand),
      icon_(icon),
      allPulled_(std::move(allPulled)),
      thornInTip_(icon.addSprite(kThorn, {.at = icon.size().centre() + Vec2{39, 35}, .visible = false})),
      plateRing_(ward.add<HintAnimation>({.z = kRingZ})) {
  // The hand's pictures stand 19 apart, from right to left: the first at x -15, the seventh at -15
  // - 6 * 19 = -129.
  Vec2 placeInHand{-15, -3};
  for (const ThornValues& values : kThorns) {
    SkeletonSprite* onPatient = SkeletonSprite::create(kThorn, patient)->AttachBone(values.bone, values.offset);
    onPatient->CanUpdateRotation(false);
    onPatient->setFlipX(values.mirrored);
    thorns_.push_back(
        {values.place, onPatient, hand.addItem(kThorn, placeInHand, 80), ward.add<HintAnimation>({.z = kRingZ})});
    placeInHand.x -= 19;
  }
}

bool ThornPlucker::take() {
  if (hand_.isRunningActions() || areAllPulled()) return false;
  taken_ = true;
  for (const Thorn& thorn : thorns_) {
    if (!thorn.pulled) thorn.ring->RoundHint(thorn.place);
  }
  return true;
}

void ThornPlucker::iconMoved() {
  if (!taken_ || justPicked_) return;
  const Rect tip = contactMarker(icon_.position() + kTipOffset, kGripScale);
  if (held_) {
    if (tip.intersects(kPlate)) drop(*held_);
    return;
  }
  // If the tip touches two thorns, the one that comes first in kThorns is picked.
  const auto gripped = std::ranges::find_if(thorns_, [&tip](const Thorn& thorn) {
    return !thorn.pulled && tip.intersects(contactMarker(thorn.place, kGripScale));
  });
  if (gripped != thorns_.end()) pick(*gripped);
}

void ThornPlucker::pick(Thorn& thorn) {
  // The pointer stays good because thorns_ doesn't grow after the constructor.
  held_ = &thorn;
  justPicked_ = true;
  ward_.after(0.5f, [this] { justPicked_ = false; });
  hand_.comeIn(0);
  vocals_.say("Thorns pick.mp3", 0.24f);
  thorn.ring->HideRoundHint();
  thorn.onPatient->hide();
  // The last drop may still be waiting to hide this picture; uncancelled, it would take the new
  // thorn out of the tip.
  thornInTip_->stopActions();
  thornInTip_->show();
  plateRing_->RoundHint({622, 459});
}

void ThornPlucker::drop(Thorn& thorn) {
  // Both are settled before allPulled_ runs, so a putDown from there finds no thorn to give back.
  held_ = nullptr;
  thorn.pulled = true;
  plateRing_->HideRoundHint();
  const EffectId clink = vocals_.say("thorn put in plate.mp3", 0.29f);
  // Both wait 0.3 seconds, so the thorn leaves the tip as it shows in the hand.
  thornInTip_->run(later(0.3f, vanish()));
  thorn.inHand->run(later(0.3f, appear()));
  ward_.burst(kPlate.centre());
  vocals_.randomVocal(clink);
  if (!areAllPulled()) return;

  for (const Thorn& each : thorns_) each.inHand->run(later(0.5f, fadeTo(0, 0)));
  hand_.sendAway(1, 0.5f);
  allPulled_();
}

void ThornPlucker::putDown() {
  if (!std::exchange(taken_, false)) return;
  // It was not marked as pulled, so the next take rings it again.
  if (const Thorn* thorn = std::exchange(held_, nullptr)) thorn->onPatient->show();
  for (const Thorn& thorn : thorns_) thorn.ring->HideRoundHint();
  plateRing_->HideRoundHint();
  thornInTip_->hide();
  hand_.leave(0.5f);
  ward_.blockTouch(1);
}

}  // namespace clinic
