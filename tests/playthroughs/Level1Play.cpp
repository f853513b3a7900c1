/*
 * Drives level 1 by touch, one step after another, in the order that playLevel1 lists. Steps that
 * use a tool begin with take, which leaves the finger down on the icon; the step then drags to the
 * ring that shows and lifts. The mixer is fed from a recipe read off the screen, so the fruits are
 * not fixed here. Icon 4 serves twice, first to open the mixer and later to give the juice, so
 * makeJuice has to come before giveJuice.
 */
#include "playthroughs/Level1Play.h"

#include "playthroughs/Playthroughs.h"

namespace clinic {
namespace level1 {
namespace {

/// Takes a thing and brings it, rather than the finger, to the ring that then shows.
void carryToRing(Child& child, const std::string& picture, const std::string& moment) {
  child.waitForTouch();
  child.wait(0.6f);
  const Vec2 start = child.placeOf(picture);
  child.press(start);
  child.look(moment);
  // The picture's shift since the press is taken off the ring's place. If the picture jumped 80 up
  // when it was pressed, the finger stops 80 below the ring and the picture lands on it.
  child.dragTo(child.waitForRing() - (child.placeOf(picture) - start));
  child.up();
}

}  // namespace

// Leaves the finger down, so a caller goes on with a drag or, like openMixer, lifts at once.
void take(Child& child, int tool) {
  child.waitForTouch();
  child.wait(1);
  child.press(child.placeOf(fmt::format("Level_1_Tool{}.png", tool)));
}

void brushTeeth(Child& child) {
  // Added to the ring's place to find the finger's: a ring at (300, 500) puts the finger at (490,
  // 485).
  constexpr Vec2 kBristlesToFinger{190, -15};
  take(child, 1);
  const Vec2 finger = child.waitForRing() + kBristlesToFinger;
  child.dragTo(finger + Vec2{0, -150});
  child.look("brush");
  child.rub(finger, 0.6f);
  child.look("brushing");
  child.rub(finger, 0.6f);
  child.up();
}

void findKey(Child& child) {
  take(child, 2);
  child.dragTo({380, 300});
  child.look("torch");
  child.dragTo(child.waitForRing());
  child.up();
  child.wait(1.5f);
}

void hangKey(Child& child, int key) {
  const Vec2 shadow = child.placeOf(fmt::format("Level_1_Keypopup_Key_shadow_{}.png", key));
  child.drag(child.placeOf(fmt::format("Level_1_Keypopup_key_thumb_{}.png", key)), shadow + Vec2{0, -100});
  child.wait(0.4f);
}

void mendKey(Child& child) {
  findKey(child);
  child.look("popup-keys");
  for (const int key : {3, 1, 5, 2, 4}) hangKey(child, key);
  child.look("popup-keys-hung");
  child.wait(2);
}

void combBeard(Child& child) {
  take(child, 3);
  const Vec2 finger = child.waitForRing() + Vec2{100, -50};
  child.look("comb");
  child.rub(finger, 0.4f);
  child.look("combing");
  child.rub(finger, 0.6f);
  child.up();
}

void openMixer(Child& child) {
  take(child, 4);
  child.up();
  child.wait(2);
}

// The result runs by fruit number, not by place on the card, and a fruit shown twice is listed
// twice. The height test keeps out the same pictures lower on the screen, at y 700 or below.
std::vector<int> readRecipe(const Child& child) {
  std::vector<int> recipe;
  for (int fruit = 1; fruit <= 6; ++fruit) {
    for (const Sprite* sprite : child.allSeen(fmt::format("Randome_Fruit_{}.png", fruit))) {
      if (sprite->position().y > 700) recipe.push_back(fruit);
    }
  }
  return recipe;
}

void dropFruit(Child& child, int fruit) {
  child.waitForTouch();
  // A fruit that has been used shows its cut picture.
  for (const char* state : {"New_", ""}) {
    for (const Sprite* sprite : child.allSeen(fmt::format("{}Randome_Fruit_{}.png", state, fruit))) {
      if (sprite->scale() != Scale(1)) continue;
      child.press(sprite->position());
      child.dragTo(child.waitForRing());
      child.up();
      child.wait(0.6f);
      return;
    }
  }
}

void pourMilk(Child& child) {
  // The recipe is read once, before the first fruit moves, so the changing pictures cannot alter
  // the list.
  for (const int fruit : readRecipe(child)) dropFruit(child, fruit);
  child.look("popup-fruit");
  carryToRing(child, "Level_1_Juice_milk-box.png", "popup-milk");
  child.wait(1.6f);
  child.look("popup-pouring");
}

void makeJuice(Child& child) {
  openMixer(child);
  child.look("popup-mixer");
  pourMilk(child);
  child.waitForTouch();
  child.look("popup-switch");
  child.tapAt(child.waitForRing());
  child.wait(2);
  child.look("popup-blending");
  child.wait(4.8f);
  child.look("popup-juice");
  carryToRing(child, "Level_1_Juice_Icecream_maker.png", "popup-cream");
  child.wait(2.4f);
  child.look("popup-topping");
}

void giveJuice(Child& child) {
  take(child, 4);
  const Vec2 mouth = child.waitForRing();
  child.dragTo({230, 400});
  child.look("mug");
  child.dragTo(mouth + Vec2{0, -80});
  child.up();
  child.wait(0.6f);
  child.look("drinking");
}

void changeCoat(Child& child) {
  take(child, 5);
  child.wait(0.3f);
  child.look("coat");
  child.dragTo(child.waitForRing() + Vec2{0, -100});
  child.up();
}

}  // namespace level1

void playLevel1(Child& child) {
  child.waitForTouch();
  child.look("start");
  for (const auto step : {level1::brushTeeth, level1::mendKey, level1::combBeard, level1::makeJuice, level1::giveJuice,
                          level1::changeCoat}) {
    step(child);
  }
  // changeCoat returns as soon as the finger lifts, so the end is awaited by its sound rather than
  // by a fixed time.
  child.waitToHear("particle 2.mp3");
  child.wait(1);
  child.look("end");
  child.wait(4);
  child.look("popup-progress");
  child.wait(2.5f);
}

}  // namespace clinic
