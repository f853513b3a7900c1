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

  /// These two report an asset that isn't there as missing.
  std::optional<std::string> readAsset(const std::string& name) const;
  std::optional<std::filesystem::path> findAsset(const std::string& name) const;

  std::filesystem::path writablePath(const std::string& name) const { return writable_ / name; }

 private:
  std::filesystem::path assets_;
  std::filesystem::path writable_;
};

}  // namespace engine
