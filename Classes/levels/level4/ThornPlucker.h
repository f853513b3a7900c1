// Level 4's plucker: the child pulls seven thorns out of the patient, one at a time, and drops each into the
// receiving hand.
#pragma once

#include "helpers/HintAnimation.h"
#include "levels/level4/Vocals.h"
#include "treatments/ReceivingHand.h"

namespace clinic {

class ThornPlucker {
 public:
  /// The panel's icon is the plucker; the level moves it.
  ThornPlucker(Ward& ward, Vocals& vocals, SkeletonAnimation& patient, ReceivingHand& hand, Sprite& icon,
               std::function<void()> allPulled);

  /// False when there is nothing left to pull, or while the receiving hand is busy.
  bool take();
  void iconMoved();
  /// A thorn that it holds goes back into the patient. Nothing unless it was taken.
  void putDown();

 private:
  struct Thorn {
    Vec2 place;
    Sprite* onPatient;
    Sprite* inHand;
    HintAnimation* ring;
    bool pulled = false;
  };

  bool areAllPulled() const { return std::ranges::all_of(thorns_, &Thorn::pulled); }
  void pick(Thorn& thorn);
  void drop(Thorn& thorn);

  Ward& ward_;
  Vocals& vocals_;
  ReceivingHand& hand_;
  Sprite& icon_;
  std::function<void()> allPulled_;
  Sprite* thornInTip_;
  HintAnimation* plateRing_;
  std::vector<Thorn> thorns_;
  Thorn* held_ = nullptr;
  bool taken_ = false;
  /// Some thorns are so near the hand that they would fall into it before the child has seen them come out.
  bool justPicked_ = false;
};

}  // namespace clinic
