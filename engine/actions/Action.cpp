/*
 * Keeps the clock of steps with a fixed length, from begin through apply to end.
 */
#include "actions/Action.h"

#include <algorithm>

namespace engine {

void TimedStep::start(Node& target) {
  elapsed_ = 0;
  begin(target);
}

std::optional<double> TimedStep::advance(Node& target, double seconds) {
  elapsed_ += seconds;
  // A duration of zero fails this test, so nothing divides by it.
  if (elapsed_ + kTimeTolerance < duration_) {
    apply(target, static_cast<float>(elapsed_ / duration_));
    return std::nullopt;
  }
  apply(target, 1);
  end();
  // With 0.04 seconds left, a frame of 0.1 hands back 0.06.
  return std::max(0.0, elapsed_ - duration_);
}

}  // namespace engine
