// A child in front of an empty layer, for trying out one widget or popup. The log is kept for her to read.
#pragma once

#include <ostream>

#include "support/Child.h"

namespace clinic {

class Stage : public Child {
 public:
  /// With `pictures`, these are the only assets there are.
  explicit Stage(const std::map<std::string, Image>& pictures = {});
  ~Stage();

  /// What the screen shows at a point of the layer.
  Color colorAt(Vec2 point);
  const std::string& log() const { return log_; }

 private:
  explicit Stage(std::filesystem::path ownAssets);

  std::filesystem::path ownAssets_;
  std::string log_;
};

}  // namespace clinic

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace engine
