/*
 * Opens settings from an arbitrary file, changes and saves them, then compares a second reading
 * with the first object.
 */
#include <cstdlib>

#include "FuzzBed.h"

// Whatever the file held, what is saved over it must come back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::FuzzBed bed("settings.json", data, size);
  engine::Settings& before = engine::settings();
  before.open(bed.folder());
  // Flipping the lowest bit guarantees a changed value whatever was loaded: 6 becomes 7, and 7
  // becomes 6.
  before.set("count", before.getInt("count") ^ 1);
  before.flush();

  engine::Settings after;
  after.open(bed.folder());
  if (after.getInt("count") != before.getInt("count") || after.getBool("flag") != before.getBool("flag") ||
      after.getFloat("ratio") != before.getFloat("ratio") || after.getString("name") != before.getString("name")) {
    std::abort();
  }
  return 0;
}
