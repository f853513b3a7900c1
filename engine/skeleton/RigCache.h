// The parsed rigs and atlases, shared by name. A rig never changes while the game runs, and reading its JSON is the
// slowest part of opening a screen, so each file is read once for as long as the engine runs.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"

namespace engine {

class RigCache {
 public:
  /// Null for a missing or damaged file, which is reported and asked for again next time.
  std::shared_ptr<const SkeletonData> rig(const std::string& file, float loadScale);
  std::shared_ptr<const Atlas> atlas(const std::string& file);

 private:
  std::map<std::pair<std::string, float>, std::shared_ptr<const SkeletonData>> rigs_;
  std::map<std::string, std::shared_ptr<const Atlas>> atlases_;
};

}  // namespace engine
