/*
 * Runs a particle system described by the input through frames of very different lengths.
 */
#include "FuzzBed.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::FuzzBed bed("burst.plist", data, size);
  bed.stage().add<engine::ParticleSystem>({}, "burst.plist");
  bed.play();
  return 0;
}
