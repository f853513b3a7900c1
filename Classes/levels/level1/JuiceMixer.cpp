/*
 * Runs the drink popup as a chain of stages. The third recipe fruit in the jar moves stage_ to
 * Milk, pouring moves it to Switch, the switch to Blending, and the arrival of the ice-cream maker
 * to IceCream. press() picks up what the stage allows, drag() tests whether it touches the jar or
 * the mug, and release() sends it home if it didn't. The long animations are separate timelines
 * that start together, so a changed duration must be matched in the others. close() goes back to
 * the fruit stage, while addIceCream() ends the popup and calls onFinished_.
 */
#include "levels/level1/JuiceMixer.h"

#include "treatments/ProgressPopup.h"

namespace clinic {
namespace {

constexpr std::array<Vec2, 3> kRecipePlaces{{{305, 798}, {466, 798}, {625, 798}}};
constexpr std::array<Vec2, 3> kPiecePlaces{{{385, 215}, {392, 225}, {360, 220}}};
constexpr int kShelfZ = 2;

constexpr Vec2 kGrip{0, 60};
constexpr Vec2 kMakerGrip{0, 80};
constexpr Vec2 kOverJar{375, 362};
constexpr Rect kSwitch{351, 165, 50, 50};

constexpr Vec2 kJarHome{391, 249};
constexpr Vec2 kLidHome{191, 217};
constexpr Vec2 kCartonHome{244, 207};
constexpr Vec2 kCartonAway{-1024, 207};
constexpr Vec2 kMakerHome{245, 252};
constexpr Vec2 kMakerAway{-1024, 246};

std::string wholeFruit(int number) { return fmt::format("Randome_Fruit_{}.png", number); }
std::string cutFruit(int number) { return fmt::format("New_Randome_Fruit_{}.png", number); }

Action moveAndTurn(float seconds, Vec2 place, float degrees) {
  return spawn(moveTo(seconds, place), rotateTo(seconds, degrees));
}

}  // namespace

JuiceMixer::JuiceMixer(Ward& ward, Sprite& backdrop, HintAnimation& hint, Praise& praise,
                       std::function<void()> onFinished)
    : ward_(ward), backdrop_(backdrop), hint_(hint), praise_(praise), onFinished_(std::move(onFinished)) {
  // The popup is built once at scale 0 and kept; open() and shrinkAway() only scale it up and
  // down.
  setScale(0);
  addAt("Level_1_Juice_POP-UP.png", kCentre, 0);
  addAt("Level_1_Juice_plus-sign.png", {381, 800}, 0);
  addAt("Level_1_Juice_plus-sign.png", {549, 800}, 0);
  addFruits();
  addBlender();

  mug_ = addAt("Level_1_Juice_mug.png", {585, 222}, kShelfZ);
  addAt("Level_1_Juice_mug-shedow.png", {553, 191}, 1);
  juiceInMug_ = addSprite("Level_1_Juice_milkINglass.png", {.at = Vec2{565, 246}, .z = 3, .opacity = 0});
  iceCream_ = addSprite("Level_1_Juice_ice-cream.png", {.at = Vec2{569, 300}, .z = 3, .opacity = 0});

  carton_ = addSprite("Level_1_Juice_milk-box.png", {.at = kCartonAway, .z = 3, .visible = false});
  // The anchor is at the top edge, so the stream grows downwards when it scales up from 0.
  milkStream_ =
      addSprite("Level_1_Juice_milk-drop.png", {.at = Vec2{335, 377}, .z = 3, .scale = 0, .anchor = Vec2{0, 1}});
  milkStream_->setFlipX(true);
  juiceStream_ =
      addSprite("Level_1_Juice_milk-drop.png", {.at = Vec2{609, 357}, .z = 10, .scale = 0, .anchor = Vec2{1, 0.95f}});
  maker_ = addSprite("Level_1_Juice_Icecream_maker.png", {.at = kMakerAway, .z = 10, .visible = false});

  closeButton_ = addAt("Level_1_Keypopup_close-button.png", {690, 886}, 3);
  hand_ = addSprite("Indication_Hand.png", {.at = handStart_, .z = 20, .scale = 0, .rotation = -40});
  voice_ = add<Node>();
}

void JuiceMixer::addFruits() {
  fruits_ = {{1, {254, 554}, "orange.plist"}, {2, {419, 561}, "lemon.plist"},     {3, {584, 554}, "mango.plist"},
             {4, {237, 408}, "lemon.plist"},  {5, {414, 399}, "blueberry.plist"}, {6, {573, 403}, "bannana.plist"}};
  for (Fruit& fruit : fruits_) fruit.sprite = addAt(wholeFruit(fruit.number), fruit.home, kShelfZ);

  // The recipe is drawn here and not in open(), so the fruits asked for stay the same however
  // often the popup is reopened.
  for (const Vec2 place : kRecipePlaces) {
    const int number = recipe_.getRandom();
    addSprite(wholeFruit(number), {.at = place, .scale = 0.7f});
    // Fruit numbers count from 1 and the vector from 0. If the first draw is 4, the hand starts
    // beside fruits_[3], at {237 + 80, 408}. fruits_ must be filled before this, and the
    // constructor needs handStart_ when it adds the hand.
    if (place == kRecipePlaces.front()) handStart_ = fruits_[static_cast<std::size_t>(number - 1)].home + Vec2{80, 0};
  }
}

void JuiceMixer::addBlender() {
  base_ = addAt("Level_1_Juice_mixer_2.png", {371, 170}, kShelfZ);
  jar_ = addAt("Level_1_Juice_mixer_1.png", kJarHome, kShelfZ);
  // A child of the jar, so the juice shakes, moves and tilts with it; z -1 draws it behind the
  // jar's own picture.
  juiceInJar_ =
      jar_->addSprite("Level_1_Juice_juic.png", {.at = Vec2{53, 12}, .z = -1, .anchor = Vec2{0.5f, 0}, .opacity = 0});
  addAt("Level_1_Juice_mixer-shedow.png", {347, 171}, 1);
  // The pieces have no picture yet. dropIntoJar() gives them one in the order in which the fruits
  // arrive.
  for (const Vec2 place : kPiecePlaces)
    pieces_.push_back(add<Sprite>({.at = place, .z = kShelfZ, .scale = 0.3f, .opacity = 0}));
  lid_ = addAt("Level_1_Juice_opener.png", kLidHome, kShelfZ);
  lidShadow_ = addAt("Level_1_Juice_openershedow.png", {189, 220}, 1);
}

void JuiceMixer::open() {
  open_ = true;
  ward_.hideSettingPanal();
  ward_.run(later(0.2f, popupOpenSound()));
  playEffect("I NEED A NICE FRESH JUICE CAN YOU HELP ME .mp3");
  sayLater(3, "PUT ALL THE INGREDIENTS IN THE MIXER .mp3", 2.5f);

  // It may still be closing, which would leave it open at scale 0.
  stopActions();
  // An undimming left waiting by shrinkAway() would otherwise clear the new dimming.
  backdrop_.stopActions();
  backdrop_.run(later(0.4f, ProgressPopup::dimming(2)));
  setAnchor({0.1f, 0.35f});
  // The popup travels as a speck for 0.4 s and unfolds in 0.3 s, so it has its full size after 0.7
  // s.
  run(sequence(spawn(moveTo(0.4f, {200, 100}), scaleTo(0.4f, 0.07f)), spawn(moveTo(0.3f, {0, 0}), scaleTo(0.3f, 1))));

  settle(*hand_, 0);
  hand_->setPosition(handStart_);
  // takeFruit() hides the hand by its opacity, which has to be restored for the next opening.
  hand_->setOpacity(255);
  hand_->run(showTheWay(handStart_, {407, 322}, 1, 0.5f));
}

void JuiceMixer::close() {
  // The back key can close the popup in the middle of a drag. Releasing first sends the carried
  // thing home and clears the pointer to it.
  release();
  open_ = false;
  voice_->stopActions();
  stage_ = Stage::Fruit;
  ward_.showSettingPanal();
  hint_.HideRoundHint();

  // pourJuice() raises the jar to z 5 and doesn't lower it again.
  jar_->setZ(kShelfZ);
  for (Fruit& fruit : fruits_) fruit.inJar = false;
  for (Sprite* piece : pieces_) {
    piece->stopActions();
    piece->setOpacity(0);
  }
  juiceInMug_->setOpacity(0);
  for (Sprite* utensil : {carton_, maker_}) {
    settle(*utensil);
    // The popup waits 0.3 s and shrinks for 0.5 s, so at 0.8 s the utensils go away unseen.
    utensil->run(later(0.8f, place(kMakerAway), rotateTo(0, 0), vanish()));
  }

  TapSound();
  closeButton_->run(bounce(0.15f));
  shrinkAway(0.3f, 0.4f);
}

void JuiceMixer::shrinkAway(float wait, float backdropWait) {
  backdrop_.run(later(backdropWait, ProgressPopup::undimming()));
  setAnchor({0.1f, 0.4f});
  run(later(wait, scaleTo(0.5f, 0)));
  ward_.run(later(wait, popupCloseSound()));
}

void JuiceMixer::sayLater(float wait, const std::string& file, float length) {
  voice_->run(later(wait, SoundAction(file, length)));
}

void JuiceMixer::press(Vec2 touch) {
  if (closeButton_->box().contains(touch)) return close();

  for (Fruit& fruit : fruits_) {
    // A fruit flying home still has a change of z or picture waiting, which would hit it in the
    // child's hand. It can be taken again when its actions have ended.
    if (fruit.sprite->box().contains(touch) && !fruit.sprite->isRunningActions()) return takeFruit(fruit, touch);
  }
  if (stage_ == Stage::Milk && carton_->box().contains(touch)) takeUtensil(*carton_, touch + kGrip, {306, 293});
  if (stage_ == Stage::IceCream && maker_->box().contains(touch)) takeUtensil(*maker_, touch + kMakerGrip, {559, 282});
  if (stage_ == Stage::Switch && kSwitch.contains(touch)) blend();
}

void JuiceMixer::drag(Vec2 touch) {
  // Touching the jar or the mug clears the carried pointer, so further moves of the same finger do
  // nothing.
  if (carriedFruit_) {
    dragFruit(touch);
  } else if (carriedUtensil_ == carton_) {
    carton_->setPosition(touch + kGrip);
    if (carton_->box().intersects(jar_->box())) pourMilk();
  } else if (carriedUtensil_ == maker_) {
    maker_->setPosition(touch + kMakerGrip);
    if (maker_->box().intersects(mug_->box())) addIceCream();
  }
}

void JuiceMixer::release() {
  if (const Fruit* fruit = std::exchange(carriedFruit_, nullptr)) {
    hint_.HideRoundHint();
    ward_.playLater(0.5f, "put sound.mp3", 0.26f);
    fruit->sprite->run(
        sequence(moveTo(0.5f, fruit->home), ZorderChange(kShelfZ), ImageChange(wholeFruit(fruit->number))));
  } else if (Sprite* utensil = std::exchange(carriedUtensil_, nullptr)) {
    hint_.HideRoundHint();
    ward_.blockTouch(1);
    // The stage doesn't change here, so the carton or the maker can be taken again.
    utensil->run(sequence(moveTo(0.5f, utensil == carton_ ? kCartonHome : kMakerHome), pulse()));
  }
}

void JuiceMixer::takeFruit(Fruit& fruit, Vec2 touch) {
  audio().stopAllEffects();
  hand_->setOpacity(0);
  TapSound();
  fruit.sprite->setPicture(cutFruit(fruit.number));
  fruit.sprite->setZ(100);
  fruit.sprite->setPosition(touch + kGrip);
  hint_.RoundHint({376, 278});
  carriedFruit_ = &fruit;
}

void JuiceMixer::dragFruit(Vec2 touch) {
  Fruit& fruit = *carriedFruit_;
  fruit.sprite->setPosition(touch + kGrip);
  if (!fruit.sprite->box().intersects(jar_->box())) return;

  // Cleared before the fruit's flight starts, or lifting the finger would send it home a second
  // time.
  carriedFruit_ = nullptr;
  hint_.HideRoundHint();
  // A fruit outside the recipe, or one that is already in the jar, goes back to the shelf without
  // a splash.
  if (recipe_.contains(fruit.number) && !fruit.inJar) {
    dropIntoJar(fruit);
  } else {
    fruit.sprite->run(sequence(moveTo(0.5f, fruit.home), ZorderChange(kShelfZ)));
  }
}

void JuiceMixer::dropIntoJar(Fruit& fruit) {
  add<ParticleSystem>({.at = kOverJar}, fruit.splash);
  ward_.blockTouch(2);
  fruit.sprite->run(sequence(moveTo(0.3f, kOverJar), delay(1), moveTo(0.5f, fruit.home), ZorderChange(kShelfZ)));

  // The number of fruits in the jar is the index of the next free piece: with two in, the third
  // gets pieces_[2]. It must be counted before inJar is set below, or the third fruit would index
  // past the end.
  Sprite* piece = pieces_[static_cast<std::size_t>(std::ranges::count(fruits_, true, &Fruit::inJar))];
  piece->setPicture(cutFruit(fruit.number));
  piece->run(later(0.5f, fadeIn(0.5f)));
  fruit.inJar = true;

  if (piece == pieces_.back()) {
    stage_ = Stage::Milk;
    playEffect("WOW .mp3");
    carton_->show();
    carton_->run(later(1.5f, moveTo(1, kCartonHome, Ease::BackOut), pulse()));
  }
  praise_.AppritiationSound();
}

void JuiceMixer::takeUtensil(Sprite& utensil, Vec2 place, Vec2 target) {
  hint_.RoundHint(target);
  TapSound();
  settle(utensil);
  utensil.setPosition(place);
  carriedUtensil_ = &utensil;
}

void JuiceMixer::pourMilk() {
  carriedUtensil_ = nullptr;
  stage_ = Stage::Switch;
  hint_.HideRoundHint();
  hint_.RoundHint({361, 187}, 2);
  ward_.blockTouch(2.5f);

  carton_->setPosition({275, 275});
  // The carton is tilted at 1 s and stays so until 2.6 s. The stream below starts at 1 s, is full
  // at 1.5 s and is gone at 2.2 s, while the carton still leans.
  carton_->run(sequence(moveAndTurn(1, {275, 365}, 40), delay(1.6f), moveAndTurn(0.3f, kCartonHome, 0),
                        jumpBy(0.5f, {}, 50, 1), moveTo(0.5f, kCartonAway), vanish()));
  milkStream_->run(later(1, scaleTo(0.5f, 1), delay(0.7f), setScaleTo(0)));
  sayLater(1, "Milk pour.mp3", 1.2f);
  playEffect("BLEND IT WELL .mp3");
  sayLater(1.46f, "SWITCH ON THE MIXER .mp3", 1.67f);
  praise_.AppritiationSound();
}

void JuiceMixer::blend() {
  stage_ = Stage::Blending;
  hint_.HideRoundHint();
  playEffect("mixer on off.mp3");
  for (Sprite* piece : pieces_) piece->run(later(0.5f, fadeTo(0.5f, 0)));

  lid_->setZ(6);
  // The lid is back after 0.3 + 4.3 + 0.3 = 4.9 s, which is when its shadow reappears.
  lid_->run(sequence(moveTo(0.3f, {372, 302}), delay(4.3f), moveTo(0.3f, kLidHome), ZorderChange(kShelfZ)));
  lidShadow_->run(sequence(vanish(), delay(4.9f), appear()));
  const Action shake =
      sequence(spawn(scaleTo(0.1f, 1.05f), rotateTo(0.1f, 2)), spawn(scaleTo(0.1f, 1), rotateTo(0.1f, 0)));
  // One shake takes 0.2 s, so 16 of them run from 0.5 s to 3.7 s, before the lid leaves at 4.6 s
  // and the jar at 4.8 s.
  for (Sprite* part : {base_, jar_, lid_}) part->run(later(0.5f, repeat(16, shake)));
  juiceInJar_->run(later(0.5f, fadeIn(0.6f), delay(5.8f), fadeOut(0.5f)));
  ward_.playLater(0.5f, "Mixer run.mp3", 3);
  pourJuice();

  maker_->show();
  // The maker starts when the jar is home again, at 7.8 s. The stage changes on its arrival at 8.3
  // s, so it can't be taken while it slides in.
  maker_->run(
      later(7.8f, moveTo(0.5f, kMakerHome, Ease::BackOut), call([this] { stage_ = Stage::IceCream; }), pulse()));
  ward_.playLater(7.8f, "ADD SOME CREAM TO IT .mp3", 1.77f);
  ward_.blockBackKey(8);
  ward_.blockTouch(8);
}

// The times count from the switch.
void JuiceMixer::pourJuice() {
  // The jar is over the mug at 5.8 s and fully tilted at 6.3 s, when the stream and the juice in
  // the mug start. It is upright at 7.5 s and home at 7.8 s. At z 5 it passes in front of the mug
  // and behind the stream.
  jar_->run(later(4.8f, ZorderChange(5), moveTo(0.5f, {391, 279}), moveTo(0.5f, {687, 356}), rotateTo(0.5f, -35),
                  delay(1), rotateTo(0.2f, 0), moveTo(0.3f, kJarHome)));
  juiceStream_->run(later(6.3f, scaleTo(0.2f, 1), delay(0.8f), setScaleTo(0)));
  juiceInMug_->run(later(6.3f, fadeIn(0.5f)));
  ward_.playLater(6.5f, "Mixer run.mp3", 0.8f);
}

void JuiceMixer::addIceCream() {
  carriedUtensil_ = nullptr;
  // From here on isOpen() gives false although the popup is still on screen, so neither touches
  // nor the back key reach it while it serves.
  open_ = false;
  ward_.showSettingPanal();
  hint_.HideRoundHint();

  constexpr Vec2 kOverMug{689, 356};
  maker_->run(sequence(moveAndTurn(0.5f, kOverMug, -80),
                       repeat(2, sequence(moveTo(0.5f, {640, 356}), moveTo(0.5f, kOverMug))),
                       moveAndTurn(0.5f, kMakerHome, 0)));
  iceCream_->run(later(1, fadeIn(3)));
  // The ice cream has faded in at 1 + 3 = 4 s. The popup then shrinks from 4.5 s to 5 s, within
  // the 6 s for which the back key is held.
  shrinkAway(kServingSeconds, kServingSeconds);
  ward_.blockTouch(4);
  ward_.blockBackKey(6);
  // Called at the start of the serving, so the level itself has to wait kServingSeconds before it
  // offers the mug.
  onFinished_();
  praise_.AppritiationSound();
}

}  // namespace clinic
