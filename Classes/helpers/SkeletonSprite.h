// A picture that a patient wears: dirt, a wound, a cap. Every frame it takes a bone's position, rotation and scale,
// each with an offset of its own.
#pragma once

#include "app/Game.h"

namespace clinic {

class SkeletonSprite : public Sprite {
 public:
  /// Adds it to the skeleton. Without its picture it is an empty sprite, like any other.
  static SkeletonSprite* create(const std::string& picture, SkeletonAnimation& skeleton, int z = 0);
  SkeletonSprite(const std::string& picture, const SkeletonAnimation& skeleton);

  /// A bone that the skeleton lacks leaves the sprite where it is. Gives the sprite back.
  SkeletonSprite* AttachBone(const std::string& name, Vec2 offset = {});

  void SetOffsetPosition(Vec2 offset) { offset_ = offset; }
  void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
  /// Added to the bone's scale, so -1 makes the sprite vanish.
  void SetOffsetScale(Scale offset) { offsetScale_ = offset; }
  void SetOffsetScaleX(float offset) { offsetScale_.x = offset; }
  void SetOffsetScaleY(float offset) { offsetScale_.y = offset; }
  float GetOffsetScaleX() const { return offsetScale_.x; }

  void CanUpdateScaling(bool follow) { followsScale_ = follow; }
  void CanUpdateRotation(bool follow) { followsRotation_ = follow; }
  void CanUpdatePosition(bool follow) { followsPosition_ = follow; }

 private:
  void update();

  const SkeletonAnimation& skeleton_;
  const Bone* bone_ = nullptr;
  Vec2 offset_;
  Scale offsetScale_ = 0;
  float offsetRotation_ = 0;
  bool followsScale_ = true;
  bool followsRotation_ = true;
  bool followsPosition_ = true;
};

}  // namespace clinic
