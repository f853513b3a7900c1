// One of level 9's four windows: a former patient, the shadow of the thing that is wanted there, and its two stars.
#pragma once

#include "helpers/Draws.h"
#include "helpers/Rig.h"

namespace clinic {

class ShadowRow : public Node {
 public:
  struct Values {
    Rig character;
    float characterScale;
    Vec2 panelPlace;
    Vec2 basePlace;
    Vec2 slot;
  };

  /// It takes its shadows from `draws`, which the rows share.
  ShadowRow(const Values& values, Draws& draws);

  /// The number of the object whose shadow waits; none between two shadows and after the last.
  std::optional<int> target() const { return target_; }
  bool isShadowUnder(const Node& object) const { return target_ && marker_->box().intersects(object.box()); }
  Vec2 slot() const { return marker_->position(); }
  bool isComplete() const { return matches_ == stars_.size(); }
  SkeletonAnimation& character() const { return *character_; }

  /// The wanted object has come, and takes `glideSeconds` to settle on its shadow.
  void match(float glideSeconds);

 private:
  void new_rendom_no_one();

  Draws& draws_;
  SkeletonAnimation* character_;
  Sprite* tick_;
  std::array<Sprite*, 2> stars_{};
  Sprite* shadow_;
  /// Never seen: its box is where the object must be brought.
  Sprite* marker_;
  std::optional<int> target_;
  std::size_t matches_ = 0;
};

}  // namespace clinic
