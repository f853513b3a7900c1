/*
 * Reads the top dictionary of an XML property list into lists of strings by key. `load` fetches
 * the text and `parse` builds the lists, with a single value as a list of one. Numbers stay text
 * until `number` is asked for them.
 */
#include "storage/Plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

#include "core/Services.h"
#include "storage/Files.h"

namespace engine {

std::optional<Plist> Plist::load(const std::string& file) {
  const std::optional<std::string> xml = files().readAsset(file);
  std::optional<Plist> plist = xml ? parse(*xml) : std::nullopt;
  if (!plist) reportMissing(file, "damaged property list");
  return plist;
}

std::optional<Plist> Plist::parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
  const pugi::xml_node dictionary = document.child("plist").child("dict");
  if (!dictionary) return std::nullopt;

  Plist plist;
  for (const pugi::xml_node key : dictionary.children("key")) {
    const pugi::xml_node value = key.next_sibling();
    const std::string_view kind = value.name();
    std::vector<std::string>& entry = plist.values_[key.child_value()];
    if (kind == "array") {
      for (const pugi::xml_node item : value.children()) entry.emplace_back(item.child_value());
    } else {
      // True and false are elements without text, so their names decide; `number` then reads them
      // as 1 and 0.
      entry = {kind == "true" ? "1" : kind == "false" ? "0" : value.child_value()};
    }
  }
  return plist;
}

float Plist::number(const std::string& key, float otherwise) const {
  const std::string digits = text(key);
  float value = otherwise;
  // On text that isn't a number, from_chars leaves `value` at `otherwise`. It stops at the first
  // character that doesn't fit, so "12px" gives 12, but it accepts "inf" and "nan", which the next
  // line turns away.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return std::isfinite(value) ? value : otherwise;
}

std::string Plist::text(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() || found->second.empty() ? "" : found->second.front();
}

std::vector<std::string> Plist::texts(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::vector<std::string>() : found->second;
}

}  // namespace engine
