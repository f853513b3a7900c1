// The key-value store. Any thread may use it. A key that is missing, or of another type, reads as 0, false or "".
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

class Settings {
 public:
  /// Reads the settings file of a folder, under any values set so far, and saves there from now on.
  /// A damaged file reads as defaults. Until this is called, values live in memory only.
  void open(const std::filesystem::path& folder);

  bool getBool(const std::string& key) const { return get<bool>(key); }
  int getInt(const std::string& key) const { return get<int>(key); }
  float getFloat(const std::string& key) const { return get<float>(key); }
  std::string getString(const std::string& key) const { return get<std::string>(key); }

  using Value = std::variant<bool, int, float, std::string>;
  void set(const std::string& key, Value value);
  /// Writes the file if anything has changed.
  void flush();

 private:
  template <class T>
  T get(const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
  }

  mutable std::mutex mutex_;
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
};

}  // namespace engine
