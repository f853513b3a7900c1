/*
 * Plays a sound skeleton against an atlas made from the input, and draws a single frame.
 */
#include "FuzzBed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::FuzzBed bed("rig.atlas", data, size);
  bed.stage().add<engine::SkeletonAnimation>({}, "rig.json", "rig.atlas");
  engine::director().draw();
  return 0;
}
