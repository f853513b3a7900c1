/*
 * Plays the disposal of a used tissue as three runs started together on the bin, its lid and the
 * tissue, which nothing but their delays keeps in step. The lid is a child of the bin, so it
 * travels along and its places are in the bin's own space, while the tissue moves in the level's.
 */
#include "treatments/Dustbin.h"

#include "helpers/Motions.h"

namespace clinic {
namespace {

constexpr int kZ = 1000;
constexpr Vec2 kBinAway{2000, 214};
constexpr Vec2 kBinPlace{695, 214};
constexpr Vec2 kBinMouth{704, 254};
constexpr Vec2 kLidShut{66, 106};
constexpr Vec2 kLidOpen{200, 106};

}  // namespace

Dustbin::Dustbin(Node& level)
    : bin_(level.addSprite("level3_dustin.png", {.at = kBinAway, .z = kZ})),
      lid_(bin_->addSprite("level3_dustbin-opner.png", {.at = kLidShut, .z = kZ})),
      usedTissue_(level.addSprite("level3_tissue-in-dust-bin.png", {.at = Vec2{1500, 257}, .z = kZ})) {}

void Dustbin::Action_level3_dustbin(Vec2 tissuePlace) {
  bin_->run(sequence(moveTo(0.5f, kBinPlace), delay(0.5f), jumpBy(0.5f, {0, 10}, 10, 2), jumpBy(0.5f, {0, -10}, 10, 2),
                     delay(1), moveTo(1, kBinAway)));

  usedTissue_->show();
  usedTissue_->setPosition(tissuePlace);
  // The wait of 0.6 s lets the bin arrive first, since its slide to kBinPlace takes 0.5 s.
  usedTissue_->run(later(0.6f, moveTo(0.5f, kBinMouth), SoundAction("put in dust bin.mp3", 0.76f), vanish()));

  lid_->run(later(0.6f, SoundAction("dust bin open.mp3", 0.52f), moveTo(0.5f, kLidOpen), delay(0.6f),
                  SoundAction("dust bin close.mp3", 0.52f), moveTo(0.5f, kLidShut)));
}

}  // namespace clinic
