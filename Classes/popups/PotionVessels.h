// The jar and the medicine bottle on the potion popup's table, and the pouring from one into the other.
#pragma once

#include "app/Game.h"

namespace clinic {

class PotionVessels {
 public:
  static constexpr int kJarZ = 9;

  /// They become children of `popup`, so that the stick can pass behind the jar's glass.
  explicit PotionVessels(Node& popup);

  /// The potion rises by one ingredient's share.
  void addPortion();
  /// After `wait` the lid jumps off, the jar empties into the bottle and the lid jumps back, 4.5 s in all.
  void pour(float wait);

 private:
  void drip(float wait);

  Node& popup_;
  ProgressBar* medicine_;
  Sprite* lid_;
  ProgressBar* potion_;
  Sprite* jar_;
};

}  // namespace clinic
