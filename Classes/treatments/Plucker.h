// The plucker of levels 5 and 6: it takes things off the patient, one at a time. Where they go is the level's matter.
#pragma once

#include "helpers/SkeletonSprite.h"
#include "treatments/HandTool.h"

namespace clinic {

class Plucker {
 public:
  struct Values {
    Vec2 bodyHome;
    Vec2 jawHome;
    float moveSeconds;
    float shrinkSeconds;
  };

  Plucker(Node& level, const Values& values);

  /// Something to be plucked at `ringPlace`. While it is held, a copy of it hangs at `grip` from the finger.
  void addTarget(SkeletonSprite& worn, Vec2 ringPlace, Vec2 grip);

  void take(Vec2 touch);
  void follow(Vec2 touch);
  /// Grips the first target whose ring the tip touches, unless one is held. Gives whether it did.
  bool pick(Vec2 touch);
  bool holdsOver(const Rect& bin) const { return held_ && held_->copy->box().intersects(bin); }
  /// The held target leaves the patient for good. Gives its copy, to be disposed of.
  Sprite& drop();
  bool hasPluckedAll() const { return dropped_ == targets_.size(); }
  /// A target that is still held goes back on the patient.
  void goHome();

 private:
  struct Target {
    SkeletonSprite* worn;
    Sprite* ring;
    Sprite* copy;
    Vec2 grip;
  };

  /// Opens the jaw, and gives what was held.
  Target* open();

  Node& level_;
  Values values_;
  Sprite* body_;
  Sprite* jaw_;
  Sprite* tip_;
  std::vector<Target> targets_;
  Target* held_ = nullptr;
  std::size_t dropped_ = 0;
};

}  // namespace clinic
