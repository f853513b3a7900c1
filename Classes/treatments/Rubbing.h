// What every rubbing tool needs: a count of its strokes, and a sound that doesn't restart with each of them.
#pragma once

#include "app/Game.h"

namespace clinic {

/// Counts touch-moved events on a target. Its value is made to be a sprite's opacity.
class RubCounter {
 public:
  struct Values {
    int start;
    int step;
    /// It is done from this value on.
    int doneAt;
  };

  explicit constexpr RubCounter(Values values) : values_(values), value_(values.start) {}

  /// A done counter still takes strokes until it leaves the range of an opacity.
  bool isActive() const { return value_ <= 255 && value_ + values_.step >= 0; }
  bool isDone() const { return values_.step > 0 ? value_ >= values_.doneAt : value_ <= values_.doneAt; }

  /// One stroke, shown as the opacity of `driven`. True if the counter is done after it.
  bool rub(Node& driven) {
    value_ += values_.step;
    driven.setOpacity(value_);
    return isDone();
  }
  void reset() { value_ = values_.start; }

 private:
  Values values_;
  int value_;
};

class RubbingSound : public Node {
 public:
  RubbingSound(std::string file, float gap) : file_(std::move(file)), gap_(gap) {}

  /// Nothing if it was started less than the gap ago. Gives whether it started.
  bool playUnlessRecent();
  /// The same, ending the previous playing first.
  void restartUnlessRecent();
  void stop() { audio().stopEffect(id_); }
  /// The next stroke sounds, however soon it comes.
  void actionfinished() { recent_ = false; }

 private:
  std::string file_;
  float gap_;
  EffectId id_ = 0;
  bool recent_ = false;
};

}  // namespace clinic
