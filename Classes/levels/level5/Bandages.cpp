/*
 * Carries the bandages from the patient to the dustbin: drag moves the plucker, throws away what
 * it holds over the bin, and only then tries to pick another. The bin has two poses, and a held
 * bandage is tested against its box in the current one. It opens at a pick and stays open between
 * bandages, until putBack sets it at rest.
 */
#include "levels/level5/Bandages.h"

namespace clinic {

struct Bandages::BinPose {
  Vec2 body;
  Vec2 lid;
  float lidRotation;
  float scale;
  int z;

  // The struct is incomplete up to its closing brace, so poses of its own type can only be
  // declared here and are defined below.
  static const BinPose kAtRest, kOpen;
};

const Bandages::BinPose Bandages::BinPose::kAtRest{{755, 455}, {755, 460}, -5, 0.8f, 0};
const Bandages::BinPose Bandages::BinPose::kOpen{{265, 120}, {235, 130}, -60, 1, 1};

namespace {

struct Bandage {
  const char* picture;
  const char* bone;
  Vec2 offset;
  Vec2 ring;
  Vec2 grip;
};

constexpr Bandage kBandages[] = {
    {"ph5_dirt_1.png", "bone14", {-30, 55}, {444, 344}, {-60, 160}},
    {"ph5_dirt_2.png", "bone39", {10, 0}, {628, 392}, {-60, 150}},
    {"ph5_dirt_3.png", "Face", {-50, -50}, {424, 461}, {-60, 160}},
    {"ph5_dirt_4.png", "Face", {125, 35}, {603, 552}, {-55, 150}},
    {"ph5_dirt_5.png", "Face", {-80, 200}, {390, 715}, {-55, 155}},
};
constexpr Plucker::Values kPlucker{.bodyHome{93, 470}, .jawHome{82, 488}, .moveSeconds = 0.1f, .shrinkSeconds = 0.3f};
constexpr Vec2 kInsideBin{280, 130};
constexpr Vec2 kBinSparkle{259, 84};

}  // namespace

Bandages::Bandages(const Setting& setting, Node& world)
    : BrumosTool(setting),
      plucker_(ward_, kPlucker),
      dustbin_(world.addSprite("ph5_dustbin_1.png")),
      lid_(world.addSprite("ph5_dustbin_2.png")) {
  for (const Bandage& bandage : kBandages) {
    SkeletonSprite* worn = SkeletonSprite::create(bandage.picture, setting.patient);
    plucker_.addTarget(*worn->AttachBone(bandage.bone, bandage.offset), bandage.ring, bandage.grip);
  }
  dustBinAnim(BinPose::kAtRest);
}

bool Bandages::drag(Vec2 touch) {
  plucker_.follow(touch);
  // Tested before the pick, so a bandage is thrown no sooner than the call after the one that
  // picked it.
  if (plucker_.holdsOver(dustbin_->box())) {
    throwAway();
    if (plucker_.hasPluckedAll()) {
      putBack();
      onDone_();
      return false;
    }
  }
  if (plucker_.pick(touch)) {
    remarks_.sayOnce("THROW IT IN THE DUST BIN .mp3");
    TapSound();
    dustBinAnim(BinPose::kOpen);
  }
  return true;
}

void Bandages::putBack() {
  plucker_.goHome();
  dustBinAnim(BinPose::kAtRest);
  restoreIcon(icon_);
}

void Bandages::throwAway() {
  Sprite& bandage = plucker_.drop();
  bandage.setZ(0);
  bandage.run(sequence(spawn(moveTo(0.2f, kInsideBin, Ease::BounceOut), scaleTo(0.2f, 0)), park()));
  // The sparkle comes at 0.2 seconds, when the bandage has shrunk to nothing, and the praise at
  // 0.3.
  cheer(kBinSparkle, 0.2f);
}

void Bandages::dustBinAnim(const BinPose& pose) {
  dustbin_->setPosition(pose.body);
  lid_->setPosition(pose.lid);
  lid_->setRotation(pose.lidRotation);
  for (Sprite* part : {dustbin_, lid_}) {
    part->setScale(pose.scale);
    part->setZ(pose.z);
  }
}

}  // namespace clinic
