// Random picks, and draws that never repeat: the recipes' fruits and bottles, and the shadows of the matching game.
#pragma once

#include "app/Game.h"

namespace clinic {

/// One of the choices, at random.
template <class Choices>
const auto& anyOf(const Choices& choices) {
  return choices[static_cast<std::size_t>(randomBelow(static_cast<int>(choices.size())))];
}

class Draws {
 public:
  /// Numbers run from 1 to `highest`, and there are `count` of them to be had.
  Draws(int highest, std::size_t count) : highest_(highest), count_(count) {}

  /// 0 once all have been drawn.
  int getRandom() {
    if (drawn_.size() == count_) return 0;
    int number = 0;
    do {
      number = randomBelow(highest_) + 1;
    } while (contains(number));
    return drawn_.emplace_back(number);
  }

  bool contains(int number) const { return std::ranges::count(drawn_, number) > 0; }

 private:
  int highest_;
  std::size_t count_;
  std::vector<int> drawn_;
};

}  // namespace clinic
