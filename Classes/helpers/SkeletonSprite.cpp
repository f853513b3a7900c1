/*
 * Ties a sprite to a bone: AttachBone looks the bone up once, and update then copies its transform
 * every frame, as far as the three switches allow.
 */
#include "helpers/SkeletonSprite.h"

namespace clinic {

SkeletonSprite* SkeletonSprite::create(const std::string& picture, SkeletonAnimation& skeleton, int z) {
  return skeleton.add<SkeletonSprite>({.z = z}, picture, skeleton);
}

SkeletonSprite::SkeletonSprite(const std::string& picture, const SkeletonAnimation& skeleton)
    : Sprite(picture), skeleton_(skeleton) {
  schedule(&SkeletonSprite::update);
}

SkeletonSprite* SkeletonSprite::AttachBone(const std::string& name, Vec2 offset) {
  bone_ = skeleton_.findBone(name);
  offset_ = offset;
  // Placed at once, so the sprite need not wait for the next update.
  if (bone_) {
    setPosition(bone_->world.shift + offset_);
  } else {
    logInfo("Argument must be non-NULL, Can not find Bone");
  }
  return this;
}

void SkeletonSprite::update() {
  if (!bone_) return;
  if (followsScale_) setScale(bone_->worldScale + offsetScale_);
  // The sprite turns against the bone's sign: a bone at 30 with an offset of 10 gives -20.
  if (followsRotation_) setRotation(offsetRotation_ - bone_->local.rotation);
  if (followsPosition_) setPosition(bone_->world.shift + offset_);
}

}  // namespace clinic
