/*
 * Loads the input as a skeleton and plays its animations one after another, each set and then
 * queued behind itself.
 */
#include "FuzzBed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::FuzzBed bed("rig.json", data, size);
  auto* rig = bed.stage().add<engine::SkeletonAnimation>({}, "rig.json", "rig.atlas", 1.5f);
  rig->setSkin("winter");
  rig->setSlotAlpha("hand", 0.5f);
  // The names come from the input, so without animations no frame is played.
  for (const std::string& name : rig->animationNames()) {
    rig->setAnimation(0, name, false);
    rig->addAnimation(0, name, true);
    bed.play();
  }
  return 0;
}
