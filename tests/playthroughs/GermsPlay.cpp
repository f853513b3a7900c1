/*
 * Plays the germs layer by touch. It waits for the background, taps each of the five germs once it
 * has grown past 0.6 of full scale, then waits until the background has gone.
 */
#include "playthroughs/GermsPlay.h"

namespace clinic {

void blastGerm(Child& child, int germ) {
  const std::string picture = fmt::format("Level_Germs_2_{}.png", germ);
  child.waitUntil([&] { return child.sees(picture) && child.find(picture).scale().x > 0.6f; }, picture);
  const Sprite& sprite = child.find(picture);
  child.tap(sprite.toWorld(sprite.size().centre()));
}

void blastAllGerms(Child& child) {
  child.waitToSee("Level_2_background.png");
  child.wait(1);
  child.look("popup-germs");
  for (const int germ : {3, 1, 2, 4, 5}) blastGerm(child, germ);
  child.waitUntilGone("Level_2_background.png");
}

}  // namespace clinic
