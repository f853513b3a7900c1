// Small movements that every screen uses.
#pragma once

#include "helpers/TimedActions.h"

namespace clinic {

/// Out of sight and out of reach.
inline constexpr Vec2 kParked{10000, 10000};

inline Action park() { return place(kParked); }
inline Action setScaleTo(Scale scale) { return scaleTo(0, scale); }

/// The steps in turn, after a wait.
template <class... Steps>
Action later(float seconds, Steps... steps) {
  return sequence(delay(seconds), std::move(steps)...);
}

/// Between two scales for ever.
inline Action pulse(float secondsEach = 0.5f, Scale first = 1.2f, Scale second = 1) {
  return forever(scaleTo(secondsEach, first), scaleTo(secondsEach, second));
}

/// How a button answers a tap.
inline Action bounce(float secondsEach) { return scaleThrough(secondsEach, {1.2f, 0.9f, 1}); }

/// How a carried tool goes back to its place.
inline Action moveAndPark(float seconds, Vec2 home, Ease ease = Ease::Linear) {
  return sequence(moveTo(seconds, home, ease), park());
}

/// For a hint hand that waits at scale 0: a second later it shows the way, again and again, with a pause before each.
inline Action showTheWay(Vec2 from, Vec2 to, float seconds, float pause) {
  return later(1, setScaleTo(1), forever(delay(pause), appear(), moveTo(seconds, to), vanish(), place(from)));
}

/// Ends a pulse or a bounce.
inline void settle(Node& node, Scale scale = 1) {
  node.stopActions();
  node.setScale(scale);
}

/// The names of a numbered series of pictures: `numbered("fruit_{}.png", 1, 6)`.
inline std::vector<std::string> numbered(fmt::format_string<int&> pattern, int first, int last) {
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) names.push_back(fmt::format(pattern, number));
  return names;
}

}  // namespace clinic
