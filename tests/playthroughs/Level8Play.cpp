/*
 * Plays level 8: the ear is opened twice, first for cleaning and later for the puzzle, with the
 * wounds treated in between. Then the garbage is picked out and a potion is given by spoon.
 * healWounds here is local to the file, with its own offset and icon.
 */
#include "playthroughs/EarPlay.h"
#include "playthroughs/Playthroughs.h"
#include "playthroughs/PotionPlay.h"

namespace clinic {
namespace {

void healWounds(Child& child) {
  constexpr Vec2 kCream{-62, 145};
  child.pressIcon("Level_8_Tool2.png");
  child.wait(0.7f);
  for (Vec2 wound : child.rings()) {
    // The cream is 62 left of the finger and 145 above it, so a wound at (300, 600) puts the
    // finger at (362, 455).
    child.dragTo(wound - kCream, 0);
    child.rub(wound - kCream, 0.1f);
    child.look("ointment");
    child.rub(wound - kCream, 0.3f);
  }
  child.up();
}

void pickGarbage(Child& child) {
  constexpr Vec2 kJaws{58, 126};
  child.pressIcon("Level_8_Tool4.png");
  child.dragTo({200, 400}, 0.2f);
  child.look("garbage");
  for (Vec2 piece : child.rings()) {
    child.dragTo(piece - kJaws, 0);
    child.wait(0.6f);
    child.look("picked");
    // The hand is looked up for each piece, and the jaws rather than the finger are brought to 76
    // left of it.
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

  child.pressIcon("Level_8_Tool5.png");
  child.up();
  mixPotion(child);
  child.pressIcon("spoon.png");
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
