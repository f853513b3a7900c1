/*
 * Lets the plucker pull three thorns off the girl and drop them on a tray. Picking one slides the
 * tray in, and holding it over the plate drops it and slides the tray out, until none is left and
 * the tool puts itself back and reports that it is done.
 */
#include "levels/level6/HollyThorns.h"

namespace clinic {
namespace {

struct Thorn {
  const char* picture;
  const char* bone;
  Vec2 offset;
  Vec2 ring;
  bool turnsWithBone = true;
};

constexpr Thorn kThorns[] = {
    {"level_6_Plucker_Throne 2.png", "face", {-90, 215}, {452, 740}},
    {"level_6_Plucker_Throne 1.png", "body", {-50, 200}, {473, 497}},
    {"level_6_Plucker_Throne 3.png", "body", {70, -75}, {589, 325}, false},
};
constexpr Vec2 kThornGrip{-50, 140};
constexpr Plucker::Values kPlucker{.bodyHome{97, 770}, .jawHome{86, 778}, .moveSeconds = 0.5f, .shrinkSeconds = 0.5f};
constexpr float kPlateHeight = 160;

}  // namespace

HollyThorns::HollyThorns(const Setting& setting)
    : GirlsTool(setting),
      plucker_(ward_, kPlucker),
      platePanel_(ward_.add<SidePanel>({.z = 99}, kPlateHeight)),
      plate_(platePanel_->addBelt(0.3f, -100)) {
  for (const Thorn& thorn : kThorns) {
    SkeletonSprite* worn = pinOn(setting.girl, thorn.picture, thorn.bone, thorn.offset, kThornZ);
    worn->CanUpdateRotation(thorn.turnsWithBone);
    plucker_.addTarget(*worn, thorn.ring, kThornGrip);
  }
}

void HollyThorns::take(Vec2 touch) {
  settle(icon_, 0);
  plucker_.take(touch);
}

bool HollyThorns::drag(Vec2 touch) {
  plucker_.follow(touch);
  // The plate is checked before picking, so a thorn is dropped before the same movement can pick
  // another.
  if (plucker_.holdsOver(plate_->box())) {
    dropOnPlate();
    if (plucker_.hasPluckedAll()) {
      playEffect("YES THAT'S NICE .mp3");
      // Returning false makes the level forget the tool without calling putBack, so it has to
      // happen here.
      putBack();
      onDone_();
      return false;
    }
  }
  if (plucker_.pick(touch)) {
    playEffect("Thorns pick.mp3");
    pluckePlat_inMeth();
  }
  return true;
}

void HollyThorns::putBack() {
  plucker_.goHome();
  pluckePlat_outMeth();
  restoreIcon(icon_, 0.5f);
}

void HollyThorns::dropOnPlate() {
  playEffect("thorn put in plate.mp3");
  // The dropped thorn is only shrunk to nothing; its sprite is not removed here.
  plucker_.drop().setScale(0);
  pluckePlat_outMeth();
  ward_.burst(platePanel_->trayPlace(), 0.2f);
  praise_.sayAfter(0.3f);
}

}  // namespace clinic
