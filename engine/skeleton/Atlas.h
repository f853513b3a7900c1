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
  /// In pixels, counted from the page's upper-left corner.
  std::map<std::string, Rect> regions;
};

}  // namespace engine
