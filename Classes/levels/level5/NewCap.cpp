/*
 * Gives the patient a cap in two ways: the dragged one goes on when it reaches the ring and brings
 * in the cap panel, and a thumbnail tapped there flies to the head by itself. Touch is off while
 * the panels swap, and the panel turns it on again.
 */
#include "levels/level5/NewCap.h"

namespace clinic {
namespace {

constexpr Vec2 kFirstGrip{-20, 60};
constexpr Vec2 kGrip{20, 60};
constexpr Vec2 kHome{88, 338};
constexpr Vec2 kRingPlace{468, 804};
constexpr Vec2 kLanding{450, 778};
constexpr Vec2 kSparkle{469, 791};

}  // namespace

NewCap::NewCap(const Setting& setting, Node& toolPanel, std::function<void()> onChosen)
    : BrumosTool(setting),
      onChosen_(std::move(onChosen)),
      worn_(SkeletonSprite::create("ph5_new_damage-cap.png", setting.patient)->AttachBone("Cap_1", {35, 55})),
      panel_(ward_.add<CapPanel>({}, ward_, toolPanel, [this](const Sprite& thumbnail) { flyToHead(thumbnail); })),
      cap_(ward_.addSprite("ph5_cap_use_1.png", {.scale = 0})),
      marker_(ward_.addSprite("my_Indication2.png", {.scale = 3, .visible = false})),
      ring_(addTargetRing(ward_, kRingPlace, 1000, 2, 1.95f)) {
  // Only the slots are made transparent; the bone Cap_1 still carries worn_.
  for (const char* ownCap : {"Cap_2", "Cap_1"}) setting.patient.setSlotAlpha(ownCap, 0);
  worn_->SetOffsetScale({0.22f, 0.15f});
}

void NewCap::take(Vec2 touch) {
  lift(*cap_, touch + kFirstGrip);
  ring_->show();
}

bool NewCap::drag(Vec2 touch) {
  cap_->setPosition(touch + kGrip);
  // The marker is tested in the cap's place because its scale stays at 3, whatever the cap's own
  // scale is.
  marker_->setPosition(touch + kGrip);
  if (!ring_->box().intersects(marker_->box())) return true;

  putOn();
  return false;
}

void NewCap::putBack() {
  ring_->hide();
  shrinkHome(*cap_, kHome);
}

void NewCap::putOn() {
  onDone_();
  icon_.setScale(1);
  ward_.setTouchEnabled(false);
  ring_->hide();
  cap_->setScale(0);
  worn_->setPicture(cap_->picture());
  // This call is a toggle, and counts on the panel being out while the tool is dragged.
  panel_->cap_Panel_Action();
  // Asked for now, the sparkle would replace the level-end burst when the cap comes last.
  ward_.after(0.5f, [this] { ward_.burst(kSparkle); });
  remarks_.praiseAfter(0.6f);
}

void NewCap::flyToHead(const Sprite& thumbnail) {
  // The callback keeps its own copy of the name, as it runs half a second after this method has
  // returned.
  const std::string picture = thumbnail.picture();
  ward_.addSprite(picture, {.at = thumbnail.position(), .scale = 0})
      ->run(sequence(spawn(moveTo(0.5f, kLanding), scaleTo(0.5f, 1)),
                     call([this, picture] { delay_action_apply(picture); }), removeSelf()));
  // The sparkle follows the landing by 0.1 seconds.
  ward_.burst(kSparkle, 0.6f);
  remarks_.praiseAfter(1.7f);
  onChosen_();
}

}  // namespace clinic
