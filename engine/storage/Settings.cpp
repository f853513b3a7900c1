/*
 * Keeps values of four types in one map and mirrors them in a JSON file. `open` fills the gaps in
 * the map from the file, `set` notes whether a value is new or different, and `flush` writes the
 * whole map if so. All three hold the mutex from start to end.
 */
#include "storage/Settings.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "core/Log.h"
#include "storage/Files.h"

namespace engine {
namespace {

// A number out of range is left out, not clamped: 3000000000 doesn't fit an int, so its key stays
// missing.
template <class T>
bool fits(const nlohmann::json& number) {
  const double value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

void Settings::open(const std::filesystem::path& folder) {
  const std::scoped_lock lock(mutex_);
  file_ = folder / "settings.json";
  const std::optional<std::string> text = readFile(file_);
  if (!text) return;

  const auto stored = nlohmann::json::parse(*text, nullptr, false);
  if (!stored.is_object()) {
    logInfo("{} is damaged; using the defaults", file_.string());
    return;
  }
  // `try_emplace` leaves a key that is already there alone, so what was set before opening wins
  // over the file.
  for (const auto& [key, value] : stored.items()) {
    if (value.is_boolean()) values_.try_emplace(key, value.get<bool>());
    if (value.is_number_integer() && fits<int>(value)) values_.try_emplace(key, value.get<int>());
    if (value.is_number_float() && fits<float>(value)) values_.try_emplace(key, value.get<float>());
    if (value.is_string()) values_.try_emplace(key, value.get<std::string>());
  }
}

void Settings::set(const std::string& key, Value value) {
  const std::scoped_lock lock(mutex_);
  const auto [entry, isNew] = values_.try_emplace(key, value);
  // The comparison has to come before the move below, which empties `value`.
  changed_ |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void Settings::flush() {
  const std::scoped_lock lock(mutex_);
  if (!changed_ || file_.empty()) return;
  auto stored = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  // A failed write leaves the flag up, so the next flush tries again. Invalid UTF-8 is replaced,
  // where the default handler would throw.
  changed_ = !writeFile(file_, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
