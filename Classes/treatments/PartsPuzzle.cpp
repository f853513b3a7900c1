/*
 * Runs a drag game over the ear: a touch takes a thumb from the tray, moving it snaps the part in
 * as soon as the thumb's box meets its shadow's, and letting go sends an unplaced thumb home. Each
 * part has a shadow, a full picture that starts at scale 0, and a thumb; held_ carries the part in
 * hand from touchBegan to touchEnded. Once all four are placed, the view shrinks and the solved
 * hook is called, while reset puts the parts back in the tray.
 */
#include "treatments/PartsPuzzle.h"

namespace clinic {
namespace {

constexpr std::array<Vec2, 4> kPlaces{{{393, 626}, {538, 577}, {363, 550}, {365, 523}}};
constexpr std::array<Vec2, 4> kHomes{{{226, 93}, {345, 96}, {470, 94}, {578, 95}}};
constexpr std::array<Vec2, 4> kRingPlaces{{{387, 557}, {547, 577}, {317, 442}, {361, 383}}};
constexpr Vec2 kGrip{0, 50};
constexpr float kHeldScale = 2.1f;

}  // namespace

PartsPuzzle::PartsPuzzle(Ward& ward, const Values& values, Hooks hooks)
    : EarView(ward, values.z, "Laser_bg.png", {384, 593}, {661, 924}),
      whenSolved_(values.whenSolved),
      hooks_(std::move(hooks)),
      ring_(values.ringZ ? ward.add<HintAnimation>({.z = *values.ringZ}) : nullptr) {
  layer_->addSprite("Laser_pannle.png", {.at = Vec2{396, 96}});
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const auto named = [i](const char* kind) { return fmt::format("Laser_{}_{}.png", kind, i + 1); };
    parts_[i] = {.home = kHomes[i],
                 .ringPlace = kRingPlaces[i],
                 .shadow = layer_->addSprite(named("Img_Shdaw"), {.at = kPlaces[i]}),
                 .picture = layer_->addSprite(named("Big_Img"), {.at = kPlaces[i], .z = 1, .scale = 0}),
                 .thumb = layer_->addSprite(named("Img_Thumb"), {.at = kHomes[i], .z = 1})};
  }
}

void PartsPuzzle::touchBegan(Vec2 point) {
  held_ = isOpen() ? partAt(point) : nullptr;
  if (!held_) return;
  TapSound();
  if (ring_) ring_->RoundHint(held_->ringPlace);
  // A placed part can still be held, which brings its ring back, but its faded thumb must stay
  // unseen.
  if (held_->placed) return;
  settle(*held_->thumb, kHeldScale);
  held_->thumb->setOpacity(255);
  held_->thumb->setZ(100);
}

void PartsPuzzle::touchMoved(Vec2 point) {
  if (!held_) return;
  held_->thumb->setPosition(point + kGrip);
  if (!held_->placed && held_->thumb->box().intersects(held_->shadow->box())) snapIn(*held_);
}

void PartsPuzzle::touchEnded() {
  const Part* part = std::exchange(held_, nullptr);
  hideRing();
  if (!part || part->placed) return;
  part->thumb->setZ(1);
  part->thumb->run(sequence(moveTo(0.3f, part->home), scaleTo(0.3f, 1)));
}

// A placed part's unseen thumb lies wherever the finger left it, and must not be in the way of those in the tray.
PartsPuzzle::Part* PartsPuzzle::partAt(Vec2 point) {
  Part* found = nullptr;
  for (Part& part : parts_) {
    // An unplaced part replaces an earlier find, while a placed one counts only if nothing was
    // found before it.
    if (part.thumb->box().contains(point) && (!found || !part.placed)) found = &part;
  }
  return found;
}

void PartsPuzzle::snapIn(Part& part) {
  part.placed = true;
  hideRing();
  part.picture->stopActions();
  part.picture->run(later(0.3f, scaleTo(0.3f, 1)));
  // The solved check comes 0.1 + 0.1 = 0.2 s after the snap, when the thumb has faded.
  part.thumb->run(later(0.1f, fadeTo(0.1f, 0), call([this] { finishIfSolved(); })));
  hooks_.placed(part.picture->position());
}

void PartsPuzzle::finishIfSolved() {
  if (!isOpen() || !std::ranges::all_of(parts_, &Part::placed)) return;
  shrink(whenSolved_);
  hooks_.solved();
}

void PartsPuzzle::reset() {
  held_ = nullptr;
  hideRing();
  for (Part& part : parts_) {
    part.placed = false;
    part.picture->stopActions();
    part.picture->run(later(0.4f, scaleTo(0.3f, 0)));
    // This also cancels a solved check that still waits behind the thumb's fade.
    part.thumb->stopActions();
    part.thumb->setPosition(part.home);
    part.thumb->run(later(0.4f, fadeTo(0.3f, 255), setScaleTo(1)));
  }
}

void PartsPuzzle::hideRing() {
  if (ring_) ring_->HideRoundHint();
}

}  // namespace clinic
