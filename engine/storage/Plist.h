// An XML property list whose root is a dictionary of numbers, texts and arrays of texts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Plist {
 public:
  /// Nothing for a missing or damaged file.
  static std::optional<Plist> load(const std::string& file);
  static std::optional<Plist> parse(std::string_view xml);

  /// True and false read as 1 and 0. The result is always finite.
  float number(const std::string& key, float otherwise = 0) const;
  std::string text(const std::string& key) const;
  std::vector<std::string> texts(const std::string& key) const;

 private:
  std::map<std::string, std::vector<std::string>> values_;
};

}  // namespace engine
