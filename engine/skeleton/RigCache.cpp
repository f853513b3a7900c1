#include "skeleton/RigCache.h"

#include "core/Services.h"
#include "storage/Files.h"

namespace engine {
namespace {

template <class Cache, class Parse>
auto loadOnce(Cache& cache, const typename Cache::key_type& key, const std::string& file, Parse parse) {
  typename Cache::mapped_type& entry = cache[key];
  if (entry) return entry;
  const std::optional<std::string> text = files().readAsset(file);
  auto parsed = text ? parse(*text) : std::nullopt;
  if (!parsed) {
    reportMissing(file, "damaged skeleton file");
    cache.erase(key);
    return typename Cache::mapped_type{};
  }
  entry = std::make_shared<typename Cache::mapped_type::element_type>(std::move(*parsed));
  return entry;
}

}  // namespace

std::shared_ptr<const SkeletonData> RigCache::rig(const std::string& file, float loadScale) {
  if (auto ahead = ahead_.extract({file, loadScale})) {
    return loadOnce(rigs_, ahead.key(), file, [&](const std::string&) { return ahead.mapped().get(); });
  }
  return loadOnce(rigs_, {file, loadScale}, file,
                  [=](const std::string& json) { return SkeletonData::parse(json, loadScale); });
}

void RigCache::readAhead(const std::string& file, float loadScale) {
  const Key key{file, loadScale};
  if (rigs_.contains(key) || ahead_.contains(key) || !files().hasAsset(file)) return;
  ahead_.emplace(key, std::async(std::launch::async, [path = *files().findAsset(file), loadScale] {
                   const std::optional<std::string> json = readFile(path);
                   return json ? SkeletonData::parse(*json, loadScale) : std::nullopt;
                 }));
}

std::shared_ptr<const Atlas> RigCache::atlas(const std::string& file) {
  return loadOnce(atlases_, file, file, Atlas::parse);
}

}  // namespace engine
