/*
 * Runs the potion kitchen in two stages told apart by IsMedicineDone: first the ingredients on the
 * board are dragged into the jar, then the stick is dragged to the stirring point. The touch
 * handlers pass on to steps that share carried_ and stickState_, which say what is in hand. Timed
 * calls join the stages: the last ingredient schedules DisableTools, and stirring schedules
 * SetPopupDone. The close button and SetPopupDone both go through HidePopup, which tells the
 * opener before dismiss cancels what is pending and shrinks the popup.
 */
#include "popups/Level_2_Potion_Popup.h"

#include "app/ScreenScale.h"
#include "app/demoClass.h"
#include "helpers/Motions.h"
#include "helpers/Sounds.h"

namespace clinic {
namespace {

constexpr const char* kVeil = "Level_1_transperant.png";
constexpr const char* kKitchen = "Level_2_background_Mixing_Game.png";
constexpr Vec2 kJarPoint{510, 406};
constexpr Vec2 kJarMouth{451, 420};
constexpr Vec2 kStirPoint{457, 384};
constexpr Vec2 kStickHome{690, 500};
constexpr Vec2 kIngredientGrip{0, 100};
constexpr int kRestingZ = 8;
constexpr int kCarriedZ = 9;
constexpr int kSpentOpacity = 155;
constexpr float kPourInSeconds = 2.5f;
// This is the length of the stick's run in stir: 0.2 to move, 0.1 to turn, ten strokes of 0.6 and
// 1 to fade make 7.3. They have to be changed together.
constexpr float kStirSeconds = 7.3f;

/// A recipe takes one ingredient from each of these stretches of the shelf.
struct RecipeSlot {
  int first;
  int choices;
  Vec2 place;
};
// The numbers are indices into shelf_, where ingredient n sits at n - 1. The stretches 0-2, 3-5
// and 6-7 don't overlap, so no ingredient is asked for twice.
constexpr std::array<RecipeSlot, 3> kRecipeSlots{{{0, 3, {184, 831}}, {3, 3, {363, 830}}, {6, 2, {548, 831}}}};

/// Gives the close button.
Sprite* addKitchen(Node& popup) {
  popup.addSprite(kVeil, {.at = kCentre});
  popup.addSprite(kKitchen, {.at = kCentre});
  Sprite* closeButton = popup.addSprite("Level_2_close-button.png", {.at = Vec2{683, 892}});
  popup.addSprite("Level_2_miv-pannle.png", {.at = Vec2{369, 833}});
  popup.addSprite("Level_2_pannle---med_8_2.png", {.at = Vec2{620, 445}});
  for (const float x : {269.f, 451.f}) popup.addSprite("Level_2_pluse.png", {.at = Vec2{x, 831}, .z = 3});
  return closeButton;
}

// The z order drops only on arrival, so a returning thing still passes over the resting ones.
Action goHome(Vec2 home) { return sequence(moveTo(0.5f, home), ZorderChange(kRestingZ)); }

}  // namespace

struct Level_2_Potion_Popup::Kind {
  int number;
  Vec2 home;
  const char* splash = "ginger.plist";
  /// It borrows the splash of another, with a picture of its own.
  bool ownSplashPicture = false;
  Vec2 burstPlace = kJarMouth;
  Vec2 pourPlace = kJarMouth;
  /// A bottle is turned over to pour.
  float tilt = 0;
};

std::vector<Ref<Texture>> Level_2_Potion_Popup::prepare() {
  return {textures().prepare(kVeil), textures().prepare(kKitchen)};
}

Level_2_Potion_Popup::Level_2_Potion_Popup(Opener& opener)
    : opener_(opener), closeButton_(addKitchen(*this)), vessels_(*this) {
  // Static, because shelf_ and the delayed splash go on referring to these entries after the
  // constructor has returned.
  static constexpr std::array<Kind, 8> kKinds{{
      {.number = 1, .home{173, 630}, .ownSplashPicture = true},
      {.number = 2, .home{272, 617}},
      {.number = 3, .home{413, 621}, .splash = "garlic.plist"},
      {.number = 4, .home{564, 625}, .splash = "lemon.plist"},
      {.number = 5,
       .home{156, 453},
       .ownSplashPicture = true,
       .burstPlace{500, 420},
       .pourPlace{500, 420},
       .tilt = -120},
      {.number = 6, .home{273, 470}, .splash = "onion.plist"},
      {.number = 7, .home{429, 431}, .ownSplashPicture = true},
      {.number = 8, .home{580, 445}, .ownSplashPicture = true, .burstPlace{431, 420}},
  }};

  game.isMainScreen = false;
  demoClass::Promotion_ShowHomeScreenPopup(false);
  add<ScreenScale>()->ScaleMyView_Init();
  setTouchEnabled(true);

  // The order gives the indices that kRecipeSlots counts on. shelf_ must not grow later, as
  // carried_ points into it.
  for (const Kind& kind : kKinds) {
    const std::string picture = fmt::format("Level_2_pannle---med_{}.png", kind.number);
    shelf_.push_back({&kind, addSprite(picture, {.at = kind.home, .z = kRestingZ})});
  }
  CreateRandomTools();
  stick_ = addSprite("Level_2_stick.png", {.at = kStickHome, .anchor = Vec2{1, 1}});
  hint_ = add<HintAnimation>({.z = 100});
  bursts_ = add<ParticleSetup>({.z = 30});
  setScale(0);
}

void Level_2_Potion_Popup::CreateRandomTools() {
  for (const RecipeSlot& slot : kRecipeSlots) {
    // For the second slot randomBelow(3) gives 0 to 2, so the index is 3 to 5 and the ingredient 4
    // to 6.
    Ingredient& ingredient = shelf_[static_cast<std::size_t>(slot.first + randomBelow(slot.choices))];
    ingredient.wanted = addSprite(ingredient.sprite->picture(), {.at = slot.place, .z = 3, .scale = 0.7f});
  }
}

// A null wanted means never asked for or already poured, so this turns true when the third
// ingredient goes in.
bool Level_2_Potion_Popup::IsMedicineDone() const { return std::ranges::none_of(shelf_, &Ingredient::wanted); }

// Needs an ingredient that is still wanted, since the search result is used unchecked. A call
// while the popup is growing does nothing.
void Level_2_Potion_Popup::ShowPopup() {
  if (isRunningActions()) return;
  playEffect("PUT ALL THE INGREDIENTS IN THE JAR .mp3");
  const Vec2 first = std::ranges::find_if(shelf_, &Ingredient::wanted)->kind->home;
  hint_->OneWayHintAnimation(1, first, {450, 400}, HintAnimation::kEndless, 2);
  run(scaleTo(0.5f, 1, Ease::BackOut));
}

void Level_2_Potion_Popup::touchBegan(Vec2 point) {
  const auto touched =
      std::ranges::find_if(shelf_, [&](const Ingredient& i) { return i.sprite->box().contains(point); });
  // Until the recipe is complete a poured ingredient can be picked up again. Its wanted is null by
  // then, so the jar turns it down like a wrong one.
  if (!IsMedicineDone()) {
    if (touched != shelf_.end()) takeIngredient(*touched, point);
  } else if (stickState_ == Stick::Resting && stick_->box().contains(point)) {
    takeStick();
  }
  if (closeButton_->box().contains(point)) closeByButton();
}

void Level_2_Potion_Popup::touchMoved(Vec2 point) {
  if (carried_) {
    dragIngredient(point);
  } else if (stickState_ == Stick::Carried) {
    stick_->setPosition(point);
    if (stick_->box().contains(kStirPoint)) stir();
  }
}

void Level_2_Potion_Popup::touchEnded(Vec2) { putBack(); }

void Level_2_Potion_Popup::takeIngredient(Ingredient& ingredient, Vec2 point) {
  TapSound();
  carried_ = &ingredient;
  // It may still be on its way home.
  ingredient.sprite->stopActions();
  // Touches return 2.5 seconds into a pour, but a tilted bottle flies home from 2.3 to 2.8 and
  // turns upright only after that, so it can be caught still turned by -120 degrees.
  ingredient.sprite->setRotation(0);
  ingredient.sprite->setZ(kCarriedZ);
  ingredient.sprite->setPosition(point);
  hint_->HideHint();
  if (ingredient.wanted) hint_->RoundHint(kJarPoint);
}

void Level_2_Potion_Popup::dragIngredient(Vec2 point) {
  Sprite& sprite = *carried_->sprite;
  sprite.setPosition(point + kIngredientGrip);
  // The picture rides 100 above the finger: with the finger at {510, 306} its position is the jar
  // point itself.
  if (!sprite.box().contains(kJarPoint)) return;
  if (carried_->wanted) {
    // carried_ is emptied first, so when the finger lifts, putBack finds nothing to send home and
    // the pouring goes on undisturbed.
    SetMedicineDone(*std::exchange(carried_, nullptr));
  } else {
    playEffect("A AA NOT THAT .mp3");
    putBack();
  }
}

void Level_2_Potion_Popup::SetMedicineDone(Ingredient& ingredient) {
  const Kind& kind = *ingredient.kind;
  // Clearing wanted has to come before the IsMedicineDone check, or the last ingredient would not
  // count.
  std::exchange(ingredient.wanted, nullptr)->setOpacity(kSpentOpacity);
  if (IsMedicineDone()) scheduleOnce(&Level_2_Potion_Popup::DisableTools, kPourInSeconds);
  hint_->HideRoundHint();
  vessels_.addPortion();
  // This shuts out the close button too. After the last ingredient, touches come back at the same
  // 2.5 seconds as the call to stir.
  setTouchEnabled(false);
  scheduleOnce(&Level_2_Potion_Popup::TouchOn, kPourInSeconds);

  PutSound();
  const float turnSeconds = kind.tilt == 0 ? 0 : 0.2f;
  // The second turn undoes the first. With a tilt of 0 both turns take no time and change nothing.
  ingredient.sprite->run(sequence(moveTo(0.1f, kind.pourPlace), rotateBy(turnSeconds, kind.tilt), delay(2),
                                  moveTo(0.5f, kind.home), rotateBy(turnSeconds, -kind.tilt), ZorderChange(kRestingZ)));
  bursts_->ResetParticle(false, kind.burstPlace, 2.1f);
  after(0.2f, [this, &kind] { ShowParticle(kind); });
  playEffect(randomBelow(2) == 1 ? "YES CORRECT .mp3" : "WELL DONE .mp3");
}

void Level_2_Potion_Popup::ShowParticle(const Kind& kind) {
  auto* splash = add<ParticleSystem>({.at = kJarMouth}, kind.splash);
  if (kind.ownSplashPicture) splash->setPicture(fmt::format("Level_2_pannle---med_{}_Part.png", kind.number));
}

void Level_2_Potion_Popup::DisableTools() {
  stick_->run(pulse(0.5f, 1.05f, 0.95f));
  hint_->BlinkHint(kStickHome + Vec2{50, -50});
  playEffect("STIR IT WELL .mp3");
  // The dimming is only for the eye; what keeps the shelf from being picked up now is the
  // IsMedicineDone check in touchBegan.
  for (const Ingredient& ingredient : shelf_) ingredient.sprite->setOpacity(kSpentOpacity);
}

void Level_2_Potion_Popup::takeStick() {
  stickState_ = Stick::Carried;
  settle(*stick_);
  // The stick may be caught on its way back, as putBack marks it Resting before the glide ends.
  stick_->setPosition(kStickHome);
  stick_->setZ(kCarriedZ);
  hint_->HideHint();
  hint_->RoundHint(kStirPoint);
  audio().stopAllEffects();
  TapSound();
  playEffect("POUR IT IN THE BOTTLE.mp3");
}

void Level_2_Potion_Popup::stir() {
  // Used is final: no later touch, move or putBack handles the stick again, even while the finger
  // is still down.
  stickState_ = Stick::Used;
  hint_->HideRoundHint();
  const Action stroke = sequence(spawn(moveBy(0.3f, {-5, 0}), SoundAction("stir in.mp3", 0.3f)), moveBy(0.3f, {5, 0}));
  stick_->setZ(PotionVessels::kJarZ - 1);
  stick_->run(sequence(moveTo(0.2f, {470, 546}), rotateBy(0.1f, -10), repeat(10, stroke), fadeOut(1)));

  bursts_->ResetParticle(false, {431, 420}, kStirSeconds - 0.5f);
  vessels_.pour(kStirSeconds);
  // The report comes 7.3 + 6 = 13.3 seconds after stirring begins. Closing the popup earlier
  // cancels it.
  scheduleOnce(&Level_2_Potion_Popup::SetPopupDone, kStirSeconds + 6);
}

void Level_2_Potion_Popup::putBack() {
  hint_->HideRoundHint();
  if (const Ingredient* ingredient = std::exchange(carried_, nullptr)) {
    ingredient->sprite->run(goHome(ingredient->kind->home));
  } else if (stickState_ == Stick::Carried) {
    stickState_ = Stick::Resting;
    stick_->run(goHome(kStickHome));
  }
}

void Level_2_Potion_Popup::closeByButton() {
  // While it grows, the button sweeps across the screen and under fingers that don't mean it.
  if (isRunningActions()) return;
  game.ismedicinelayeropen = false;
  hint_->HideHint();
  HidePopup();
  TapSound();
}

void Level_2_Potion_Popup::HidePopup() {
  game.isPopupTouch = false;
  opener_.onPotionHidden();
  dismiss();
}

void Level_2_Potion_Popup::SetPopupDone() {
  HidePopup();
  // The popup still exists during this call, as its removal waits for the half second of
  // shrinking.
  opener_.onPotionDone();
}

void Level_2_Potion_Popup::dismiss() {
  setTouchEnabled(false);
  // Nothing that was still to come comes while it shrinks: no touch, splash, burst, call to stir or report.
  director().scheduler().unscheduleAll(*this);
  bursts_->callOff();
  stopActions();
  // It has to start after stopActions, which would otherwise stop the shrinking and the removal as
  // well.
  run(sequence(scaleTo(0.5f, 0, Ease::BackOut), removeSelf()));
}

}  // namespace clinic
