// Level 4's voice lines and tool sounds take turns: each holds the next one off for a time of its own.
#pragma once

#include "helpers/Sounds.h"

namespace clinic {

class Vocals : public Node {
 public:
  bool isLocked() const { return locked_; }
  /// Gives the effect, or 0 if it was not its turn. An empty name takes a turn in silence.
  EffectId say(const std::string& file, float lockSeconds);
  /// Praise. Whether or not it is its turn, it silences everything but the sound of the step that is being praised.
  void randomVocal(EffectId stepSound = 0);

 private:
  void changeVocalVal() { locked_ = false; }

  bool locked_ = false;
};

}  // namespace clinic
