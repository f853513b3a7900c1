// What one move of two fingers does to the thing that they hold.
#pragma once

#include "app/Game.h"

namespace clinic {

class Pinch {
 public:
  /// `touches` is a move event with two fingers.
  explicit Pinch(const Touches& touches);

  /// The finger that turns the thing: the earlier one, unless it rested.
  const Touch& leader() const { return leader_; }
  /// The node's scale, changed as the fingers' distance was, within the limits.
  float scaleOf(const Node& node, float lowerLimit, float upperLimit) const;
  /// How far the leader went round the node, in degrees clockwise.
  float turnOf(const Node& node) const;

 private:
  Touch leader_;
  float ratio_ = 1;
};

}  // namespace clinic
