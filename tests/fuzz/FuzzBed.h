// A running engine for one fuzzed input. Its folder holds a sound rig (rig.json, rig.atlas) and the picture page.png.
// There is no GL context, so drawing goes through all of our code and ends in GL calls that do nothing.
#pragma once

#include "Engine.h"

namespace engine {

class FuzzBed {
 public:
  /// The input becomes the file `name` in the folder.
  FuzzBed(const std::string& name, const std::uint8_t* data, std::size_t size);

  static const std::filesystem::path& folder();
  Node& stage() { return *director_.runningScene(); }
  /// A few frames, from one of no length to one of many seconds.
  void play();

 private:
  Director director_;
};

}  // namespace engine
