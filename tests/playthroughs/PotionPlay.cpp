/*
 * Mixes the potion: reads the wanted ingredients off the board, drops each into the jar, then
 * brings the stick to the ring. mixPotion returns once the stick has gone, so a caller can press
 * its next icon straight away.
 */
#include "playthroughs/PotionPlay.h"

namespace clinic {

std::vector<std::string> wantedIngredients(const Child& child) {
  std::vector<std::string> wanted;
  const Sprite& board = child.find("Level_2_miv-pannle.png");
  for (const Sprite* sprite : child.nodes<Sprite>()) {
    // Positions are compared only between children of the same parent, where they share one space.
    const bool onBoard = sprite->parent() == board.parent() && board.box().contains(sprite->position());
    if (onBoard && sprite->picture().starts_with("Level_2_pannle---med_") && sprite->opacity() == 255) {
      wanted.push_back(sprite->picture());
    }
  }
  return wanted;
}

void bringToJar(Child& child, const std::string& ingredient) {
  child.press(child.placeOf(ingredient));
  child.dragTo({510, 406});
  // Comes down on the jar from 86 above it before letting go.
  child.dragTo({510, 320}, 0.2f);
  child.up();
}

void fillAndStir(Child& child) {
  child.wait(1.5f);
  child.look("popup-potion");
  // The list is complete before the first ingredient moves, so changes on the board during the
  // loop do not alter it.
  for (const std::string& ingredient : wantedIngredients(child)) {
    bringToJar(child, ingredient);
    child.wait(0.6f);
    child.look("popup-ingredient");
    child.wait(2.2f);
  }
  child.press(child.placeOf("Level_2_stick.png") - Vec2{20, 40});
  child.step();
  child.dragTo(child.placeOf(kRingPicture));
  child.up();
}

void mixPotion(Child& child) {
  fillAndStir(child);
  child.wait(2);
  child.look("popup-stirring");
  child.waitToHear("liquid pour.mp3");
  child.wait(1.3f);
  child.look("popup-pouring");
  child.waitUntil([&] { return child.all("Level_2_stick.png").empty(); }, "the potion popup to go");
}

}  // namespace clinic
