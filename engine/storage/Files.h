// The two folders that the game may use: its assets, and the one it can write to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> readFile(const std::filesystem::path& path);
/// Replaces the file in one step, so that a crash never leaves half of it. A failure is logged.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

class Files {
 public:
  Files(std::filesystem::path assets, std::filesystem::path writable)
      : assets_(std::move(assets)), writable_(std::move(writable)) {}

  /// Says nothing of one that isn't there.
  bool hasAsset(const std::string& name) const;
  /// These two report an asset that isn't there as missing.
  std::optional<std::string> readAsset(const std::string& name) const;
  std::optional<std::filesystem::path> findAsset(const std::string& name) const;

  std::filesystem::path writablePath(const std::string& name) const { return writable_ / name; }

 private:
  // The folder is flat, so a name read from an atlas or a particle file can't lead out of it.
  std::filesystem::path assetPath(const std::string& name) const {
    return assets_ / std::filesystem::path(name).filename();
  }

  std::filesystem::path assets_;
  std::filesystem::path writable_;
};

}  // namespace engine
