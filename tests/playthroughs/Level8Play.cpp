#include "playthroughs/EarPlay.h"
#include "playthroughs/Playthroughs.h"
#include "playthroughs/PotionPlay.h"

namespace clinic {
namespace {

/// Level 8 keeps a tiny ring as a decoration.
std::vector<Vec2> ringsSeen(const Child& child) {
  std::vector<Vec2> places;
  for (const Sprite* ring : child.allSeen(kRingPicture)) {
    if (ring->scale().x > 0.5f) places.push_back(child.placeOf(*ring));
  }
  return places;
}

void healWounds(Child& child) {
  constexpr Vec2 kCream{-62, 145};
  pressIcon(child, "Level_8_Tool2.png");
  child.wait(0.7f);
  for (Vec2 wound : ringsSeen(child)) {
    child.dragTo(wound - kCream, 0);
    child.rub(wound - kCream, 0.1f);
    child.look("ointment");
    child.rub(wound - kCream, 0.3f);
  }
  child.up();
}

void pickGarbage(Child& child) {
  constexpr Vec2 kJaws{58, 126};
  pressIcon(child, "Level_8_Tool4.png");
  child.dragTo({200, 400}, 0.2f);
  child.look("garbage");
  for (Vec2 piece : ringsSeen(child)) {
    child.dragTo(piece - kJaws, 0);
    child.wait(0.6f);
    child.look("picked");
    child.dragTo(child.placeOf("Img_hand.png") - Vec2{76, 0} - kJaws, 0);
  }
  child.up();
}

}  // namespace

void playLevel8(Child& child) {
  child.wait(2.5f);
  child.look("start");
  lookIntoEar(child, "Level_8_Tool1.png");
  cleanEar(child);
  healWounds(child);
  lookIntoEar(child, "Level_8_Tool3.png");
  solvePuzzle(child);
  pickGarbage(child);

  pressIcon(child, "Level_8_Tool5.png");
  child.up();
  mixPotion(child);
  pressIcon(child, "spoon.png");
  child.dragTo({250, 480});
  child.look("spoon");
  child.dragTo(child.placeOf(kRingPicture));
  child.look("swallowing");
  child.up();

  child.wait(5);
  child.look("popup-progress");
  child.waitForTouch();
  child.look("cured");
}

}  // namespace clinic
