// Says one of a level's praise lines at random, but not while the last one is still fresh.
#pragma once

#include "app/Game.h"

namespace clinic {

class Praise : public Node {
 public:
  /// An empty name among the `lines` is a draw that says nothing.
  explicit Praise(std::vector<std::string> lines, float gap = 0) : lines_(std::move(lines)), gap_(gap) {}

  /// The effect that it started, or 0.
  EffectId AppritiationSound() {
    const std::string& line = lines_[static_cast<std::size_t>(randomBelow(static_cast<int>(lines_.size())))];
    if (!open_) return 0;
    if (gap_ > 0) {
      open_ = false;
      scheduleOnce(&Praise::setTrueAppritiationSound, gap_);
    }
    return line.empty() ? 0 : audio().playEffect(line);
  }
  /// While one is pending, no second one is added.
  void sayAfter(float seconds) { scheduleOnce(&Praise::say, seconds); }

 private:
  void say() { AppritiationSound(); }
  void setTrueAppritiationSound() { open_ = true; }

  std::vector<std::string> lines_;
  float gap_;
  bool open_ = true;
};

}  // namespace clinic
