/*
 * Reads whole files, replaces them in one step and finds assets by name. `readAsset` gets its path
 * from `findAsset` and its bytes from `readFile`, which takes paths outside the assets too.
 * `writeFile` has `replaceFile` do the work and logs a path that fails just once.
 */
#include "storage/Files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>

#include "core/Log.h"
#include "core/Services.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool replaceFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  // Renaming would put a plain file in the place of a device or a pipe.
  if (fs::is_other(path, error)) return false;
  fs::create_directories(path.parent_path(), error);

  // The draft lies in the same folder because a rename can't cross file systems.
  const fs::path draft = fs::path(path) += ".part";
  std::FILE* file = std::fopen(draft.c_str(), "wb");
  if (!file) return false;
  // The bytes must be on the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                       fsync(fileno(file)) == 0;
  // Closing comes first in the condition, so the file is closed even when writing failed.
  if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  fs::remove(draft, error);
  return false;
}

/// The settings are saved again and again, and one line about them is enough.
void logFirstFailure(const fs::path& path) {
  static std::mutex mutex;
  static std::set<fs::path> logged;
  const std::scoped_lock lock(mutex);
  if (logged.insert(path).second) logInfo("Can't write {}", path.string());
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has become shorter since its size was taken fails here instead of ending in zeros.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

bool writeFile(const fs::path& path, std::string_view bytes) {
  const bool written = replaceFile(path, bytes);
  if (!written) logFirstFailure(path);
  return written;
}

bool Files::hasAsset(const std::string& name) const {
  std::error_code error;
  return fs::is_regular_file(assetPath(name), error);
}

std::optional<fs::path> Files::findAsset(const std::string& name) const {
  if (hasAsset(name)) return assetPath(name);
  reportMissing(name);
  return std::nullopt;
}

std::optional<std::string> Files::readAsset(const std::string& name) const {
  const std::optional<fs::path> path = findAsset(name);
  std::optional<std::string> bytes = path ? readFile(*path) : std::nullopt;
  if (!bytes) reportMissing(name, "can't be read");
  return bytes;
}

}  // namespace engine
