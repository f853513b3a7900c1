#include "skeleton/RigCache.h"

#include <system_error>

#include "core/ReadingHook.h"
#include "core/Services.h"
#include "storage/Files.h"

namespace engine {
namespace {

/// `read` gives the parsed file, or nothing; whatever it throws, on this thread or on the one that read ahead, is a
/// file that can't be had either.
template <class Cache, class Read>
auto loadOnce(Cache& cache, const typename Cache::key_type& key, const std::string& file, Read read) {
  typename Cache::mapped_type& entry = cache[key];
  if (entry) return entry;
  decltype(read()) parsed;
  const char* failure = "damaged skeleton file";
  try {
    parsed = read();
  } catch (...) {
    failure = "reading failed";
  }
  if (!parsed) {
    reportMissing(file, failure);
    cache.erase(key);
    return typename Cache::mapped_type{};
  }
  entry = std::make_shared<typename Cache::mapped_type::element_type>(std::move(*parsed));
  return entry;
}

template <class Parse>
auto readAndParse(const std::string& file, Parse parse) {
  callReadingHook(file);
  const std::optional<std::string> text = files().readAsset(file);
  return text ? parse(*text) : std::nullopt;
}

}  // namespace

std::shared_ptr<const SkeletonData> RigCache::rig(const std::string& file, float loadScale) {
  if (auto ahead = ahead_.extract({file, loadScale})) {
    return loadOnce(rigs_, ahead.key(), file, [&] { return ahead.mapped().get(); });
  }
  return loadOnce(rigs_, {file, loadScale}, file, [&] {
    return readAndParse(file, [=](const std::string& json) { return SkeletonData::parse(json, loadScale); });
  });
}

void RigCache::readAhead(const std::string& file, float loadScale) {
  const Key key{file, loadScale};
  if (rigs_.contains(key) || ahead_.contains(key) || !files().hasAsset(file)) return;
  try {
    ahead_.emplace(key, std::async(std::launch::async, [file, path = *files().findAsset(file), loadScale] {
                     callReadingHook(file);
                     const std::optional<std::string> json = readFile(path);
                     return json ? SkeletonData::parse(*json, loadScale) : std::nullopt;
                   }));
  } catch (const std::system_error&) {
    // Without a thread of its own it is read when it is wanted.
  }
}

std::shared_ptr<const Atlas> RigCache::atlas(const std::string& file) {
  return loadOnce(atlases_, file, file, [&] { return readAndParse(file, Atlas::parse); });
}

}  // namespace engine
