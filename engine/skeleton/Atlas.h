// A Spine-format atlas of one page with upright regions: where each body piece lies in the page's picture.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Geometry.h"

namespace engine {

struct Atlas {
  /// Nothing for a damaged text.
  static std::optional<Atlas> parse(std::string_view text);

  std::string page;
  /// The same picture much smaller, for a figure that is drawn small; empty if there is none.
  std::string smallPage;
  /// In pixels, counted from the page's upper-left corner.
  std::map<std::string, Rect> regions;
};

}  // namespace engine
