// What Brumo says while he is treated in level 5. Each line cuts off the one before.
#pragma once

#include <set>

#include "treatments/Praise.h"

namespace clinic {

class Remarks : public Node {
 public:
  Remarks()
      : praise_(add<Praise>({},
                            std::vector<std::string>{"VERY NICE .mp3", "VERY GOOD .mp3", "I LOVE THIS .mp3",
                                                     "PERFECT .mp3", "WOW .mp3", "VERY STYLISH .mp3", "WONDERFUL .mp3",
                                                     "SO NICE .mp3", "H AHA HA .mp3", "YES .mp3"},
                            1.5f)) {}

  /// Only the first time in a visit.
  void sayOnce(const std::string& line) {
    if (!said_.insert(line).second) return;
    audio().stopEffect(speaking_);
    speaking_ = audio().playEffect(line);
  }
  void praiseAfter(float seconds) { scheduleOnce(&Remarks::AppritiationSound, seconds); }

 private:
  void AppritiationSound() {
    audio().stopEffect(speaking_);
    speaking_ = praise_->AppritiationSound();
  }

  Praise* praise_;
  std::set<std::string> said_;
  EffectId speaking_ = 0;
};

}  // namespace clinic
