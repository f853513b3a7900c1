/*
 * Lets a carried tube rub cream on wounds that are attached to the patient's bones. take() zooms
 * the world in and shows the rings, drag() hands each active wound under the tip to rub(), and
 * putBack() undoes the zoom and the rings. When all wounds are done, drag() sets healed_, reports
 * it and puts the tube back by itself.
 */
#include "treatments/Ointment.h"

#include "helpers/SkeletonSprite.h"
#include "treatments/ContactMarker.h"

namespace clinic {
namespace {

// Both are measured from the touch: at (300, 300) the tube is at (300, 400) and its tip at (240,
// 463).
constexpr Vec2 kGrip{0, 100};
constexpr Vec2 kTip{-60, 163};
constexpr float kZoom = 1.15f;
constexpr float kZoomSeconds = 0.4f;

}  // namespace

Ointment::Ointment(Ward& ward, ToolPanel& panel, Node& world, SkeletonAnimation& patient, Values values,
                   std::function<void()> onHealed)
    : ward_(ward), panel_(panel), world_(world), values_(std::move(values)), onHealed_(std::move(onHealed)) {
  RubbingSound* sound = nullptr;
  for (const WoundValues& wound : values_.wounds) {
    // With oneSound the wounds share the first sound, otherwise each gets its own.
    if (!sound || !values_.oneSound) sound = ward.add<RubbingSound>({}, "cream.mp3", 0.2f);
    Sprite* sore = SkeletonSprite::create(wound.picture, patient)->AttachBone(wound.bone, wound.offset);
    Sprite* cream =
        SkeletonSprite::create(wound.cream, patient)->AttachBone(wound.bone, wound.creamOffset.value_or(wound.offset));
    cream->setOpacity(0);
    wounds_.push_back({wound.target, wound.ring, sore, cream, ward.add<HintAnimation>({.z = values_.ringZ}), sound});
  }
  tube_ = ward.addSprite("level3_tube_use.png", {.at = kParked, .z = values_.tubeZ});
}

void Ointment::take() {
  carried_ = true;
  panel_.icon(values_.tool).hide();
  tube_->stopActions();
  tube_->setPosition(panel_.home(values_.tool));
  // A healed patient gets no zoom, rings or request, but the tube can still be carried.
  if (healed_) return;

  world_.run(scaleTo(kZoomSeconds, kZoom));
  for (const Wound& wound : wounds_) {
    if (values_.ringsHealedWounds || wound.sore->opacity() != 0)
      wound.ring->RoundHint(wound.ringPlace, values_.ringDelay);
  }
  playEffect("OINTMENT FOR MY WOUNDS .mp3");
}

void Ointment::drag(Vec2 touch) {
  if (!carried_) return;
  tube_->setPosition(touch + kGrip);
  ward_.hideSettingPanal();
  if (healed_ && !values_.rubsWhenDone) return;

  // The tip is a square with a side of 96 * 0.3 = 28.8 until all is healed, and then shrinks to a
  // point.
  const Rect tip = contactMarker(touch + kTip, healed_ ? 0 : 0.3f);
  for (Wound& wound : wounds_) {
    if (wound.rubs.isActive() && tip.intersects(wound.target)) rub(wound);
  }
  if (healed_ || !std::ranges::all_of(wounds_, [](const Wound& wound) { return wound.rubs.isDone(); })) return;

  // Set before the callback, and checked above, so onHealed_ is called only once.
  healed_ = true;
  onHealed_();
  playEffect("HA HA IT WORKS .mp3");
  putBack();
}

void Ointment::rub(Wound& wound) {
  wound.sound->playUnlessRecent();
  wound.ring->HideRoundHint();
  if (!wound.rubs.rub(*wound.cream)) return;

  // An opacity of 0 is also how take() knows a healed wound and leaves out its ring, unless
  // ringsHealedWounds is set.
  wound.sore->setOpacity(0);
  wound.cream->setOpacity(0);
  ward_.burst(wound.target.origin());
}

void Ointment::putBack() {
  // The flag is cleared as it is read, so the release that follows a finished treatment finds
  // nothing to put back.
  if (!std::exchange(carried_, false)) return;
  for (const Wound& wound : wounds_) {
    wound.sound->stop();
    wound.ring->HideRoundHint();
  }
  tube_->run(moveAndPark(0.5f, panel_.home(values_.tool)));
  panel_.bringBack(values_.tool);
  world_.run(scaleTo(kZoomSeconds, 1));
  ward_.showSettingPanal();
  ward_.blockTouch(1);
}

}  // namespace clinic
