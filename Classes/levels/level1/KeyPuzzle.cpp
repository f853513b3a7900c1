/*
 * Runs the key puzzle on a layer that scales between 0 and 1. press() swaps a thumbnail for its
 * full key, drag() moves and tilts that key until it catches, and release() flies it back if it
 * didn't. A caught key goes through hang(), which reports it and calls solve() after the last one.
 * carried_ points into keys_, so the vector must not grow once the constructor has filled it.
 */
#include "levels/level1/KeyPuzzle.h"

#include "treatments/ProgressPopup.h"

namespace clinic {

struct KeyPuzzle::Slot {
  Vec2 target;
  float shadowRotation;
  float keyRotation;
  Vec2 thumbnail;
  /// Where the finger must be for the key to catch.
  Vec2 catchPoint;
  /// The key leans away from this point while it is dragged.
  std::optional<Vec2> pivot;
};

namespace {

constexpr Vec2 kGrip{0, 100};
constexpr Size kCatchSize{20, 20};
constexpr float kThumbnailScale = 0.6f;
constexpr Vec2 kHandStart{251, 260};

}  // namespace

KeyPuzzle::KeyPuzzle(Ward& ward, Sprite& backdrop, std::function<void(int)> onKeyPlaced, std::function<void()> onSolved)
    : ward_(ward), backdrop_(backdrop), onKeyPlaced_(std::move(onKeyPlaced)), onSolved_(std::move(onSolved)) {
  // Static, because the keys keep pointers to their slots after the constructor has returned.
  static constexpr std::array<Slot, 5> kSlots{{
      {{317, 449}, 0, 0, {177, 249}, {319, 345}, std::nullopt},
      {{382, 444}, -15, -13, {274, 241}, {393, 337}, Vec2{350, 0}},
      {{441, 458}, -15, -15, {364, 246}, {446, 359}, Vec2{350, 0}},
      {{497, 506}, -30, -30, {464, 244}, {496, 408}, Vec2{250, 0}},
      {{544, 557}, -45, -45, {550, 241}, {543, 476}, Vec2{0, 0}},
  }};

  setScale(0);
  setAnchor({0.9f, 0.2f});
  addSprite("Level_1_Keypopup_bg.png", {.at = Vec2{366, 501}});
  closeButton_ = addSprite("Level_1_Keypopup_close-button.png", {.at = Vec2{664, 849}});
  addSprite("Level_1_Keypopup_keychain.png", {.at = Vec2{178, 718}, .z = 2});
  addSprite("Level_1_Keypopup_chain.png", {.at = Vec2{323, 772}, .z = 1});
  addSprite("Level_1_Keypopup_key-circle.png", {.at = Vec2{364, 630}});

  for (int k = 1; const Slot& slot : kSlots) {
    // Key 1 has its shadow at z 9 and key 5 at z 5. A key takes its shadow's z once it hangs, so
    // the overlap on the ring stays the same.
    keys_.push_back({k, &slot,
                     addSprite(fmt::format("Level_1_Keypopup_Key_shadow_{}.png", k),
                               {.at = slot.target, .z = 10 - k, .rotation = slot.shadowRotation}),
                     addSprite(fmt::format("Level_1_Keypopup_Key_{}.png", k),
                               {.at = kParked, .z = 50 - k, .scale = kThumbnailScale}),
                     addSprite(fmt::format("Level_1_Keypopup_key_thumb_{}.png", k), {.at = slot.thumbnail, .z = 10})});
    ++k;
  }
  hand_ = addSprite("Indication_Hand.png", {.at = kHandStart, .z = 20, .scale = 0});
}

void KeyPuzzle::open() {
  open_ = true;
  hand_->stopActions();
  hand_->setOpacity(255);
  hand_->run(showTheWay(kHandStart, {340, 416}, 1, 0.3f));
  backdrop_.run(later(0.6f, ProgressPopup::dimming(2)));
  // The sounds run on this layer and not on the ward, so that stopActions() in close() calls them
  // off together with the opening.
  run(later(0.6f, scaleTo(0.5f, 1)));
  run(later(0.6f, popupOpenSound()));
  run(later(0.6f, SoundAction("NEED TO MATCH ALL THE KEYS .mp3", 1.95f)));
}

void KeyPuzzle::close() {
  // Closed before it has come up, it neither comes up nor asks for the keys.
  stopActions();
  open_ = false;
  carried_ = nullptr;
  ward_.showSettingPanal();
  hand_->stopActions();
  hand_->setPosition(kHandStart);
  TapSound();
  closeButton_->run(bounce(0.15f));
  run(later(0.6f, popupCloseSound()));
  run(later(0.6f, scaleTo(0.5f, 0)));
  backdrop_.run(later(0.6f, setScaleTo(0), vanish()));

  for (Key& key : keys_) {
    key.placed = false;
    key.thumbnail->run(later(0.6f, appear()));
    key.key->run(later(0.6f, park()));
  }
}

void KeyPuzzle::press(Vec2 touch) {
  if (closeButton_->box().contains(touch)) return close();

  for (Key& key : keys_) {
    // A thumbnail with running actions is still waiting for its key to fly back, so that key can't
    // be taken yet.
    if (key.placed || key.thumbnail->isRunningActions() || !key.thumbnail->box().contains(touch)) continue;
    audio().stopAllEffects();
    hand_->setOpacity(0);
    TapSound();
    key.thumbnail->hide();
    key.key->setPosition(touch + kGrip);
    key.key->setZ(100);
    key.key->run(scaleTo(0.2f, 1));
    carried_ = &key;
    return;
  }
}

void KeyPuzzle::drag(Vec2 touch) {
  if (!carried_) return;
  const Slot& slot = *carried_->slot;
  Sprite& key = *carried_->key;
  key.setPosition(touch + kGrip);
  ward_.hideSettingPanal();
  // The angle is forced negative, so the key leans the same way on both sides of the pivot. With
  // the pivot at {350, 0}, a finger at {450, 100} is at 45 degrees and one at {250, 100} at 135,
  // and both give -45.
  if (slot.pivot) key.setRotation(-std::abs(changingAngleAccordingToCoordinateSystem((touch - *slot.pivot).angle())));

  // The key must overlap its shadow and the finger must be near the catch point. The two squares
  // are equal in size, so they meet when the finger is less than 20 away on both axes.
  if (key.box().intersects(carried_->shadow->box()) &&
      Rect::at(touch, kCatchSize).intersects(Rect::at(slot.catchPoint, kCatchSize))) {
    // carried_ is emptied first, so lifting the finger afterwards doesn't send the hung key back.
    hang(*std::exchange(carried_, nullptr));
  }
}

void KeyPuzzle::release() {
  if (!carried_) return;
  const Key& key = *std::exchange(carried_, nullptr);
  ward_.playLater(0.5f, "Key put.mp3", 0.13f);
  key.key->run(
      sequence(spawn(moveTo(0.5f, key.slot->thumbnail), rotateTo(0.5f, 0), scaleTo(0.5f, kThumbnailScale)), park()));
  // The thumbnail returns at 0.5 s, just as the key has landed on it and is parked.
  key.thumbnail->run(later(0.5f, appear()));
}

float KeyPuzzle::changingAngleAccordingToCoordinateSystem(float degrees) {
  // Straight up, 90, becomes 0. The two branches join on the left, where 180 and -180 both give
  // 90.
  return degrees < 0 ? degrees + 270 : degrees - 90;
}

void KeyPuzzle::hang(Key& key) {
  key.placed = true;
  ward_.burst(key.slot->target);
  key.key->run(sequence(spawn(moveTo(0.3f, key.slot->target), rotateTo(0.3f, key.slot->keyRotation)),
                        ZorderChange(10 - key.number)));
  onKeyPlaced_(key.number);
  if (std::ranges::all_of(keys_, &Key::placed)) solve();
}

void KeyPuzzle::solve() {
  // Lowered before onSolved_(), so the level gets its touches back. The keys stay placed, which is
  // enough because the level doesn't open a solved puzzle again.
  open_ = false;
  hand_->stopActions();
  hand_->hide();
  backdrop_.hide();
  run(later(0.5f, scaleTo(0.5f, 0, Ease::BackIn)));
  run(later(0.5f, popupCloseSound()));
  onSolved_();
}

}  // namespace clinic
