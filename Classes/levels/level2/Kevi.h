// The feverish boy of level 2: his endless idling and laughing, and the fever and the sweat on his face.
#pragma once

#include "helpers/Rig.h"
#include "helpers/SkeletonSprite.h"

namespace clinic {

class Kevi : public SkeletonAnimation {
 public:
  static constexpr Rig kRig{"Kevi"};

  Kevi();

  void lookAtTools();
  /// Neither of these interrupts the other.
  void MouthOpenAnimation();
  void TongueOutAnimation();
  void recoverFromFever();

  struct Wipe {
    bool touchedDrop = false;
    /// A drop got fainter. The stroke that takes away what is left of one is silent.
    bool soaked = false;
  };
  /// One stroke of the towel, at a point in window coordinates.
  Wipe wipe(Vec2 point);
  bool isDry() const { return drops_.empty(); }

 private:
  SkeletonSprite* wearOnFace(const std::string& picture, Vec2 anchor);
  void PlayAnimations();
  void laughIfHappy();
  void ResetAnimationSound() { mayLaugh_ = true; }
  bool performUnlessBusy(const std::string& animation, float busyLengths);

  SkeletonSprite* nose_;
  SkeletonSprite* fever_;
  SkeletonSprite* face_;
  /// Those that are left.
  std::vector<Sprite*> drops_;
  bool mayLaugh_ = true;
};

}  // namespace clinic
