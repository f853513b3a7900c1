/*
 * Turns the two fingers' last and present places into a scale ratio and a turn, which are then
 * applied to a node's current state.
 */
#include "widgets/Pinch.h"

#include <algorithm>

namespace clinic {
namespace {

constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 3;

}  // namespace

Pinch::Pinch(const Touches& touches) : leader_(touches[0].changed ? touches[0] : touches[1]) {
  const float distance = (touches[0].location - touches[1].location).length();
  const float previous = (touches[0].previous - touches[1].previous).length();
  // Fingers on one point leave the ratio at 1, which avoids a division by zero.
  if (distance > 0 && previous > 0) ratio_ = distance / previous;
}

float Pinch::scaleOf(const Node& node, float lowerLimit, float upperLimit) const {
  const float scale = std::clamp(node.scale().x * ratio_, kSmallestScale, kLargestScale);
  // At scale 0.9 and ratio 1.2, an upper limit of 1 turns 1.08 into 1. The upper limit wins if the
  // two cross.
  return scale > upperLimit ? upperLimit : std::max(scale, lowerLimit);
}

float Pinch::turnOf(const Node& node) const {
  const auto angleOf = [&node](Vec2 world) {
    return (node.parent()->toLocal(world).value_or(Vec2{}) - node.position()).angle();
  };
  // Previous minus present makes clockwise positive: from 90 to 80 degrees gives 10.
  return angleOf(leader_.previous) - angleOf(leader_.location);
}

}  // namespace clinic
