// Watches which assets are decoded or read, and on which thread, and makes some of them fail as they do when memory
// runs out. Make it before the player, and let it go after.
#pragma once

#include <mutex>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/ReadingHook.h"

namespace clinic {

class Readings {
 public:
  explicit Readings(std::set<std::string> failing = {}) : failing_(std::move(failing)) {
    setReadingHook([this](const std::string& file) {
      {
        const std::scoped_lock lock(mutex_);
        begun_.push_back({file, std::this_thread::get_id() == gameThread_});
      }
      if (failing_.contains(file)) throw std::bad_alloc();
    });
  }
  ~Readings() { setReadingHook({}); }
  Readings(const Readings&) = delete;
  Readings& operator=(const Readings&) = delete;

  std::multiset<std::string> begun() const {
    return select([](bool) { return true; });
  }
  std::multiset<std::string> begunOnTheGameThread() const {
    return select([](bool onIt) { return onIt; });
  }
  void forget() {
    const std::scoped_lock lock(mutex_);
    begun_.clear();
  }

 private:
  struct Reading {
    std::string file;
    bool isOnTheGameThread;
  };

  template <class Which>
  std::multiset<std::string> select(Which which) const {
    const std::scoped_lock lock(mutex_);
    std::multiset<std::string> files;
    for (const auto& [file, isOnTheGameThread] : begun_) {
      if (which(isOnTheGameThread)) files.insert(file);
    }
    return files;
  }

  const std::set<std::string> failing_;
  const std::thread::id gameThread_ = std::this_thread::get_id();
  mutable std::mutex mutex_;
  std::vector<Reading> begun_;
};

}  // namespace clinic
