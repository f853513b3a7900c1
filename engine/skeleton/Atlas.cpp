/*
 * Reads an atlas line by line: the first line without a colon names the page, later ones each open
 * a region, and "xy" and "size" lines fill the region opened last.
 */
#include "skeleton/Atlas.h"

#include <sstream>

namespace engine {

std::optional<Atlas> Atlas::parse(std::string_view text) {
  Atlas atlas;
  Rect* region = nullptr;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines >> std::ws, line);) {
    line.erase(line.find_last_not_of(" \r") + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      if (atlas.page.empty()) {
        atlas.page = line;
      } else {
        region = &atlas.regions[line];
      }
      continue;
    }

    const std::string key = line.substr(0, colon);
    if (key == "small") std::istringstream(line.substr(colon + 1)) >> atlas.smallPage;
    // Before the first region these keys are skipped, so a "size" line of the page itself does no
    // harm.
    if (!region || (key != "xy" && key != "size")) continue;
    std::istringstream values(line.substr(colon + 1));
    unsigned short first = 0, second = 0;
    char comma = 0;
    // "xy: 2, 130" gives x = 2 and y = 130. A missing number or one above 65535 fails the whole
    // parse.
    if (!(values >> first >> comma >> second) || comma != ',') return std::nullopt;
    (key == "xy" ? region->x : region->width) = first;
    (key == "xy" ? region->y : region->height) = second;
  }
  if (atlas.regions.empty()) return std::nullopt;
  return atlas;
}

}  // namespace engine
