// The parsed rigs and atlases, shared by name. A rig never changes while the game runs, and reading its JSON is the
// slowest part of opening a screen, so each file is read once for as long as the engine runs.
#pragma once

#include <future>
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
  /// Starts reading a rig on a thread of its own, for a screen yet to come; `rig` waits for it. A file that isn't
  /// there is left to be reported then.
  void readAhead(const std::string& file, float loadScale = 1);

 private:
  using Key = std::pair<std::string, float>;

  std::map<Key, std::shared_ptr<const SkeletonData>> rigs_;
  std::map<Key, std::future<std::optional<SkeletonData>>> ahead_;
  std::map<std::string, std::shared_ptr<const Atlas>> atlases_;
};

}  // namespace engine
