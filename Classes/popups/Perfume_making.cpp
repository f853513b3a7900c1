/*
 * Leads the child through mixing a medicine: the recipe's bottles are poured into the bowl in
 * whatever order, then a ladle is dipped and carried to the dropper bottle. bottleInHand_ and
 * ladleStage_ decide what a moving finger drags; reaching a target clears the one or sets the
 * other to OutOfReach, so the animation that follows isn't pulled about by the finger. The steps
 * follow one another through scheduleOnce, with delays fitted to the animations, so a changed
 * duration usually needs its delay changed too. A finished medicine ends in func_Close, the close
 * button in func_close_2.
 */
#include "popups/Perfume_making.h"

#include "app/demoClass.h"
#include "helpers/Motions.h"
#include "helpers/Sounds.h"

namespace clinic {
namespace {

constexpr const char* kVeil = "Level_1_transperant.png";
constexpr const char* kBackground = "level_7_mini_background.png";

struct Bottle {
  Vec2 home;
  Color colour;
};

// Entry 0 is bottle 1. The colour tints the drops that fall while the bottle pours.
constexpr std::array<Bottle, 8> kBottles{{
    {{200, 630}, {24, 238, 102}},
    {{320, 630}, {240, 0, 127}},
    {{440, 630}, {242, 165, 12}},
    {{560, 630}, {184, 22, 233}},
    {{200, 450}, {22, 177, 233}},
    {{320, 450}, {242, 165, 12}},
    {{440, 445}, {119, 99, 78}},
    {{560, 450}, {21, 199, 235}},
}};
constexpr std::array<Vec2, 3> kRecipePlaces{{{220, 847}, {390, 847}, {550, 847}}};
constexpr int kPouredOpacity = 150;
constexpr Vec2 kHandBesideBottle{50, -50};

constexpr Vec2 kBowl{434, 242};
constexpr Vec2 kPouringPlace{350, 585};
constexpr Color kMedicine{128, 255, 0};

// The ladle is held, and placed, by the end of its handle.
constexpr Vec2 kHandleToCup{-98, -278};
constexpr float kLadleTilt = -40;
constexpr Vec2 kLadleAtRest{311, 430};
constexpr Vec2 kLadleInBowl{511, 502};
constexpr Vec2 kLadleOverDropper{732, 803};
// This equals kLadleOverDropper + kHandleToCup: 732 - 98 = 634 and 803 - 278 = 525. carryLadle
// moves ladle and contents separately, and they stay together only while that holds.
constexpr Vec2 kCupOverDropper{634, 525};
constexpr int kAboveTheRim = 200;

struct Line {
  const char* file;
  float length;
};

constexpr std::array<Line, 3> kPraise{{{"YES CORRECT .mp3", 1.59f}, {"VERY GOOD.mp3", 0.86f}, {"PERFECT.mp3", 0.89f}}};
constexpr Line kStir{"STIR IT WELL .mp3", 1.33f};

// Bottles count from 1. A number of 0 becomes a huge index, for which at() throws.
const Bottle& bottleNumber(int number) { return kBottles.at(static_cast<std::size_t>(number - 1)); }
std::string corkedPicture(int bottle) { return fmt::format("level_7_hint_0{}.png", bottle); }

// The two actions run side by side: the fade waits 2 seconds and takes 1, so the picture is gone
// after 3 seconds whatever frames are left.
void playMagic(Sprite& sprite, std::vector<std::string> frames) {
  sprite.run(animate(0.19f, std::move(frames)));
  sprite.run(later(2, fadeTo(1, 0)));
  playEffect("snow man.mp3");
}

}  // namespace

std::vector<Ref<Texture>> Perfume_making::prepare() {
  return {textures().prepare(kVeil), textures().prepare(kBackground)};
}

Perfume_making::Perfume_making()
    : perf_paritcal(add<ParticleSetup>({.z = 1000000})), bottleHint_(add<HintAnimation>({.z = 1000})) {
  game.isMainScreen = false;
  demoClass::Promotion_ShowHomeScreenPopup(false);
  audio().stopAllEffects();
  playLater(0.6f, "TIME TO PREPARE A MEDICINE .mp3", 1.8f);

  addSprite(kVeil, {.at = kCentre});
  addSprite(kBackground, {.at = Vec2{384, 522}});
  addShelf();
  addRecipe();
  // Bottle and pipette wait far off to the right at x 2500. Mix_the_perfume brings in the one,
  // Perfume_Making_Done the other.
  dropperBottle_ = addSprite("level_7_Drop_bottle.png", {.at = Vec2{2500, 250}, .z = 50});
  pipette_ = addSprite("level_7_dropsPipetteIn.png", {.at = Vec2{2500, 360}, .z = 50});
  addBowlAndLadle();
  add<Menu>()->addItem("Level_1_Keypopup_close-button.png", [this] { func_close_2(); },
                       {.at = Vec2{My_ScreenSize.width - 80, My_ScreenSize.height - 100}, .scale = 0.8f});

  setTouchEnabled(true);
  // It reads recipe_, so it has to come after addRecipe.
  pointAtNextBottle();
  scheduleOnce(&Perfume_making::Title_Sound, 1);
  setScale(0);
  run(scaleTo(0.5f, 1, Ease::BackOut));
}

void Perfume_making::addShelf() {
  shelf_ = add<Menu>({.z = 50});
  // The tag is the bottle's number, by which Bottle_Action finds the button it has to hide.
  for (int bottle = 1; bottle <= kBottleCount; ++bottle) {
    shelf_->addItem(corkedPicture(bottle), [this, bottle] { Bottle_Action(bottle); }, {.at = bottleNumber(bottle).home})
        ->setTag(bottle);
  }
  // One open bottle serves for whichever is taken; Bottle_Action gives it its picture and place.
  carriedBottle_ = addSprite("level_7_04.png", {.at = kParked, .z = 100});
  for (Sprite*& drop : drops_) drop = addSprite("water drops.png", {.z = 51, .scale = 0});
}

void Perfume_making::addRecipe() {
  addSprite("level_7_miv-pannle.png", {.at = Vec2{384, 852}});
  for (const float x : {298.f, 461.f}) addSprite("level_7_pluse.png", {.at = Vec2{x, 852}});
  for (std::size_t i = 0; i < kRecipeLength; ++i) {
    // The recipe relies on different numbers. With 3, 3, 5 slotWaitingFor would keep finding the
    // first 3, already poured, and the second could never be filled.
    const int bottle = draws_.getRandom();
    recipe_[i] = {bottle, addSprite(corkedPicture(bottle), {.at = kRecipePlaces[i]})};
  }
}

void Perfume_making::addBowlAndLadle() {
  addSprite("Bowl_Shadow.png", {.at = kBowl});
  water_ = addSprite("bowl_water_1.png", {.at = Vec2{401, 216}});
  mixture_ = addSprite("level_7__01.png", {.at = Vec2{406, 240}, .opacity = 0});
  // Glass at 120 and rim at 140 cover the carried bottle and the ladle's contents at 100, while
  // the ladle itself at 150 lies over both.
  bowlGlass_ = addSprite("bowl_down.png", {.at = kBowl, .z = 120});
  bowlRim_ = addSprite("bowl_up.png", {.at = kBowl, .z = 140});
  whirl_ = addSprite("Bowl_Ani_01_(1).png", {.at = Vec2{395, 240}, .z = 50});
  rainbow_ = addSprite("Bowl_Ani_02_1.png", {.at = Vec2{410, 320}, .z = 50, .visible = false});
  // It is never shown; its box is the spot that the ladle's contents must touch.
  stirringTarget_ = addSprite("pixel3.png", {.at = Vec2{400, 200}, .z = 50, .visible = false});

  ladle_ = addSprite("level_7_ladle.png", {.at = kParked, .z = 150, .rotation = kLadleTilt, .anchor = Vec2{1, 1}});
  ladleful_ = addSprite("level_7_pinkLadleWater.png", {.at = kParked, .z = 100, .rotation = kLadleTilt, .opacity = 0});
  ladleHint_ = addSprite("Indication_Hand.png", {.at = kParked, .z = 200000, .scale = 0.7f, .rotation = -135});
}

void Perfume_making::Title_Sound() { playEffect("Prepare mentioned aroma .mp3"); }

// Things follow the finger's place in the window, although the level squeezes the popup. Near the bowl they are
// therefore drawn a little above the finger, and the pictures' boxes allow for that.
void Perfume_making::touchBegan(Vec2 point) {
  if (ladle_->box().contains(toWorld(point))) TapSound();
}

void Perfume_making::touchMoved(Vec2 point) {
  const Vec2 finger = toWorld(point);
  if (bottleInHand_) dragBottle(finger);
  // dipLadle may leave the stage at OutOfReach, never at Carrying, so a single move can't both dip
  // and carry.
  if (ladleStage_ == LadleStage::Dipping) dipLadle(finger);
  if (ladleStage_ == LadleStage::Carrying) carryLadle(finger);
}

void Perfume_making::touchEnded(Vec2 /*point*/) {
  // Only an empty ladle goes back to its resting place. While Carrying, it stays where the finger
  // left it.
  if (ladleStage_ == LadleStage::Dipping) ladle_->setPosition(kLadleAtRest);
  if (bottleInHand_) sendBottleBack();
}

void Perfume_making::Bottle_Action(int bottle) {
  const Vec2 home = bottleNumber(bottle).home;
  if (slotWaitingFor(bottle)) bottleHint_->OneWayHintAnimation(1, home, {450, 300}, HintAnimation::kEndless, 1);
  TapSound();
  // The shelf stays shut until Bottle_Enable, so no second bottle can replace the one in
  // bottleInHand_.
  Bottle_Disable();
  bottleInHand_ = bottle;
  shelf_->childWithTag(bottle)->hide();
  // The last glide home may not be quite over, and the vanish at its end would hide the bottle
  // just taken.
  carriedBottle_->stopActions();
  carriedBottle_->setPicture(fmt::format("level_7_0{}.png", bottle));
  carriedBottle_->setPosition(home);
  carriedBottle_->show();
  playEffect("lead open.mp3");
}

void Perfume_making::dragBottle(Vec2 finger) {
  bottleHint_->HideHint();
  carriedBottle_->setPosition(finger);
  if (!carriedBottle_->box().intersects(bowlRim_->box())) return;

  // A bottle that has already been poured gives null as well, so it is sent back like a wrong one.
  if (Slot* slot = slotWaitingFor(*bottleInHand_)) {
    pour(*slot);
  } else {
    sendBottleBack();
    playLater(0.3f, "NO THAT'S WRONG .mp3", 1.59f);
  }
}

void Perfume_making::pour(Slot& slot) {
  bottleInHand_.reset();
  slot.poured = true;
  slot.picture->setOpacity(kPouredOpacity);
  // The run takes 0.5 + 2 + 0.5 + 0.5 = 3.5 seconds, which is when Bottle_Action_Done brings the
  // corked bottle back to the shelf.
  carriedBottle_->run(sequence(spawn(rotateTo(0.5f, 90), moveTo(0.5f, kPouringPlace)), delay(2), rotateTo(0.5f, 0),
                               moveTo(0.5f, bottleNumber(slot.bottle).home), vanish()));
  Drop_Action(slot);
  scheduleOnce(&Perfume_making::Bottle_Action_Done, 3.5f);
  // After the last bottle the shelf is not enabled again; at 4.5 seconds the ladle takes over
  // instead.
  if (isAllPoured()) {
    playLater(2, kStir.file, kStir.length);
    scheduleOnce(&Perfume_making::Mix_the_perfume, 4.5f);
  } else {
    scheduleOnce(&Perfume_making::Bottle_Enable, 4.5f);
  }
}

void Perfume_making::sendBottleBack() {
  // A bottle must be in hand, and its number has to be read before the reset. The glide lasts as
  // long as the two delays below.
  carriedBottle_->run(sequence(moveTo(0.5f, bottleNumber(*bottleInHand_).home), vanish()));
  bottleInHand_.reset();
  scheduleOnce(&Perfume_making::Bottle_Enable, 0.5f);
  scheduleOnce(&Perfume_making::Bottle_Action_Done, 0.5f);
}

void Perfume_making::Bottle_Action_Done() {
  playEffect("lead close.mp3");
  pointAtNextBottle();
  // Only the taken bottle's button is hidden, so showing them all restores it without knowing its
  // number.
  for (const Ref<Node>& button : shelf_->children()) button->show();
}

void Perfume_making::Bottle_Enable() { shelf_->setTouchEnabled(true); }
void Perfume_making::Bottle_Disable() { shelf_->setTouchEnabled(false); }

// Points at the first slot still to be poured, although slotWaitingFor accepts the bottles in
// another order too. For bottle 1 the hand goes to {200 + 50, 630 - 50} = {250, 580}. Once all are
// poured it does nothing.
void Perfume_making::pointAtNextBottle() {
  const auto next = std::ranges::find(recipe_, false, &Slot::poured);
  if (next != recipe_.end()) bottleHint_->BlinkHint(bottleNumber(next->bottle).home + kHandBesideBottle);
}

Perfume_making::Slot* Perfume_making::slotWaitingFor(int bottle) {
  const auto slot = std::ranges::find(recipe_, bottle, &Slot::bottle);
  return slot == recipe_.end() || slot->poured ? nullptr : &*slot;
}

bool Perfume_making::isAllPoured() const { return std::ranges::all_of(recipe_, &Slot::poured); }

void Perfume_making::Drop_Action(const Slot& slot) {
  drip(bottleNumber(slot.bottle).colour, {425, 562}, 250, 0.3f);
  perf_paritcal->ResetParticle(false, {411, 359}, 1.3f);
  const Line& praise = kPraise[static_cast<std::size_t>(randomBelow(kPraise.size()))];
  playLater(1.5f, praise.file, praise.length);

  water_->run(fadeTo(2, 0));
  mixture_->run(fadeTo(2, 255));
  add<ParticleSystem>({.at = mixture_->position(), .visible = false}, "make_dry_particle.plist")
      ->run(later(0.5f, appear()));
  // The slot is recognised by its address, so callers must pass the element of recipe_ itself, not
  // a copy.
  const bool isMiddleSlot = &slot == &recipe_[1];
  scheduleOnce(isMiddleSlot ? &Perfume_making::func_Magic2 : &Perfume_making::func_Magic1, 1.5f);
}

// Lets three drops fall straight down from `from` to height toY, one after another. The last one
// of a bottle lands after about 1.2 + 0.2 + 0.1 + 0.3 = 1.8 seconds, while the bottle is still
// tilted. The same three sprites serve each time, so one drip has to end before the next begins.
void Perfume_making::drip(Color colour, Vec2 from, float toY, float fallSeconds) {
  constexpr std::array kWaits{0.5f, 0.8f, 1.2f};
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    Sprite& drop = *drops_[i];
    drop.setColor(colour);
    drop.setPosition(from);
    drop.run(later(kWaits[i], appear(), scaleTo(0.2f, {0.1f, 0.2f}), delay(0.1f), moveTo(fallSeconds, {from.x, toY}),
                   vanish()));
    playLater(kWaits[i] + 0.1f, "drops.mp3", 0.29f);
  }
}

void Perfume_making::func_Magic1() { playMagic(*whirl_, numbered("Bowl_Ani_01_({}).png", 1, 20)); }

void Perfume_making::func_Magic2() {
  // Unlike whirl_, this picture was created hidden.
  rainbow_->show();
  playMagic(*rainbow_, numbered("Bowl_Ani_02_{}.png", 1, 20));
}

void Perfume_making::Mix_the_perfume() {
  playLater(2, kStir.file, kStir.length);
  dropperBottle_->run(moveTo(0.6f, {630, 240}, Ease::BackOut));
  ladle_->setPosition(kLadleAtRest);
  // The curve starts from wherever the hand is, so the hand is put at its start here and again in
  // each round of the loop.
  Reset_Hint();
  ladleHint_->run(forever(bezierTo(1, {367, 582}, {468, 580}, {440, 250}), delay(0.5f), call([this] { Reset_Hint(); }),
                          delay(0.7f)));
  ladleStage_ = LadleStage::Dipping;
}

// Keeps the contents under the ladle's cup. With the handle at kLadleInBowl, {511, 502}, they are
// at {413, 224}, close to the stirring target.
void Perfume_making::holdLadleAt(Vec2 handle) {
  ladleHint_->hide();
  ladle_->setPosition(handle);
  ladleful_->setPosition(handle + kHandleToCup);
}

void Perfume_making::dipLadle(Vec2 finger) {
  ladleHint_->stopActions();
  holdLadleAt(finger);
  if (!ladleful_->box().intersects(stirringTarget_->box())) return;

  ladleStage_ = LadleStage::OutOfReach;
  playLater(2, "PUT IT IN THE BOTTLE .mp3", 1);
  // At 210 the glass stays in front of the ladle, which change_spoon_tag raises to 200, above the
  // rim at 140.
  bowlGlass_->setZ(kAboveTheRim + 10);
  holdLadleAt(kLadleInBowl);
  ladleful_->run(fadeIn(0.3f));
  playEffect("using spoon.mp3");
  scheduleOnce(&Perfume_making::change_spoon_tag, 1);
  // This has to follow holdLadleAt, which hides the hand that is shown again here.
  Reset_Hint2();
  ladleHint_->run(forever(bezierTo(1, {567, 582}, {568, 580}, {640, 450}), delay(0.5f), call([this] { Reset_Hint2(); }),
                          delay(0.7f)));
}

// Gives the ladle back to the finger 1 second after the dip; until then moves are ignored.
void Perfume_making::change_spoon_tag() {
  ladleStage_ = LadleStage::Carrying;
  ladle_->setZ(kAboveTheRim);
  ladleful_->setZ(kAboveTheRim);
}

// The hint goes on running, so it comes back if the child stops half way.
void Perfume_making::carryLadle(Vec2 finger) {
  holdLadleAt(finger);
  if (!ladleful_->box().intersects(dropperBottle_->box())) return;

  ladleStage_ = LadleStage::OutOfReach;
  // Otherwise the loop would reach Reset_Hint2 again and bring the hand back.
  ladleHint_->stopActions();
  ladle_->run(moveTo(0.8f, kLadleOverDropper));
  ladleful_->run(moveTo(0.8f, kCupOverDropper));
  // The glide takes 0.8 seconds, so the ladle is in place before the first drop.
  scheduleOnce(&Perfume_making::Drop_Action2, 1);
}

void Perfume_making::Drop_Action2() {
  for (Sprite* drop : drops_) drop->setZ(kAboveTheRim);
  drip(kMedicine, {620, 500}, 345, 0.2f);
  // The contents fade over 1.8 seconds, about as long as the drops take: the last lands after 1.2
  // + 0.2 + 0.1 + 0.2 = 1.7.
  ladleful_->run(fadeOut(1.8f));
  playLater(1.5f, "I AM SO THANKFUL FOR YOUR HELP .mp3", 2.1f);
  perf_paritcal->ResetParticle(false, dropperBottle_->position(), 1.3f);
  scheduleOnce(&Perfume_making::Perfume_Making_Done, 3);
}

void Perfume_making::Reset_Hint() { ladleHint_->setPosition({229, 220}); }

// It also shows the hand, which Reset_Hint doesn't, so each round of the loop undoes the hiding
// done by holdLadleAt.
void Perfume_making::Reset_Hint2() {
  ladleHint_->setPosition({440, 360});
  ladleHint_->show();
}

void Perfume_making::Perfume_Making_Done() {
  pipette_->run(moveTo(0.6f, {625, 350}));
  perf_paritcal->ResetParticle(false, kCentre, 0);
  scheduleOnce(&Perfume_making::func_Close, 0.5f);
}

void Perfume_making::func_Close() {
  game.thumbScale = true;
  // Only a finished medicine sets tooldone; func_close_2 leaves it as it was.
  game.tooldone = true;
  audio().stopAllEffects();
  removeFromParent();
}

void Perfume_making::func_close_2() {
  game.thumbScale = true;
  // The effects are stopped before the closing sound starts, or it would be cut off with them.
  audio().stopAllEffects();
  playEffect("pop up close.mp3");
  removeFromParent();
}

// The wait runs as an action of the popup itself, so several lines can be queued side by side,
// each with its own delay.
void Perfume_making::playLater(float wait, const std::string& file, float length) {
  run(later(wait, SoundAction(file, length)));
}

}  // namespace clinic
