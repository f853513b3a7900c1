// Things that a test borrows and that go with it: a folder, a copy of the assets, the log.
#pragma once

#include <fstream>

#include "headless/Player.h"

namespace clinic {

class ScratchFolder {
 public:
  ScratchFolder() = default;
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  void remove(const std::string& name) const { std::filesystem::remove(path_ / name); }
  /// A link of that name is replaced, not followed.
  void put(const std::string& name, const std::string& bytes) const {
    remove(name);
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_ = makeTemporaryFolder();
};

/// Starts out with links to all the built assets.
class ScratchAssets : public ScratchFolder {
 public:
  ScratchAssets() {
    for (const auto& file : std::filesystem::directory_iterator(Player::builtAssets())) {
      if (file.is_regular_file()) std::filesystem::create_symlink(file, path() / file.path().filename());
    }
  }
};

class LogBook {
 public:
  LogBook() {
    setLogSink([this](const std::string& line) { lines_.push_back(line); });
  }
  ~LogBook() { setLogSink({}); }

  const std::vector<std::string>& lines() const { return lines_; }
  long linesWith(const std::string& text) const {
    return std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace clinic
