// The actions that the engine brings. The time comes first in each; start values are read when the action begins.
//
//   icon->run(sequence(delay(0.2f), appear(), scaleTo(0.3f, 1, Ease::BackOut)));
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/Ease.h"
#include "core/Geometry.h"

namespace engine::act {

Action sequence(std::vector<Action> steps);
/// Side by side, until the longest has ended.
Action spawn(std::vector<Action> steps);
Action repeat(std::uint32_t passes, Action body);

template <std::convertible_to<Action>... Steps>
Action sequence(Steps... steps) {
  std::vector<Action> list;
  (list.emplace_back(std::move(steps)), ...);
  return sequence(std::move(list));
}

template <std::convertible_to<Action>... Steps>
Action spawn(Steps... steps) {
  return spawn(std::vector<Action>{std::move(steps)...});
}

/// The steps in turn, again and again.
template <std::convertible_to<Action>... Steps>
Action forever(Steps... steps) {
  return repeat(UINT32_MAX, sequence(std::move(steps)...));
}

Action delay(float seconds);
Action call(std::function<void()> function);
/// Calls `apply` every frame with the progress from 0 to 1.
Action tween(float seconds, std::function<void(float progress)> apply);

/// The "to" moves set the position outright, so of two at once the later one wins.
Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
/// A move with hops on the way.
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The "by" moves add to the position, whoever else changes it.
Action moveBy(float seconds, Vec2 distance, Ease ease = Ease::Linear);
Action jumpBy(float seconds, Vec2 distance, float height, int jumps);

Action scaleTo(float seconds, Scale scale, Ease ease = Ease::Linear);
/// To each scale in turn, `secondsEach` apiece, with one ease over the whole.
Action scaleThrough(float secondsEach, std::vector<Scale> scales, Ease ease = Ease::Linear);
/// The shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action fadeTo(float seconds, int opacity);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);

// These take no time.
Action place(Vec2 position);
Action appear();
Action vanish();
Action removeSelf();

// These are for sprites.
Action flipX(bool flipped);
/// Shows each picture for `secondsEach` and keeps the last.
Action animate(float secondsEach, std::vector<std::string> pictures);

/// For a ProgressBar.
Action progressFromTo(float seconds, float fromPercent, float toPercent);

}  // namespace engine::act
