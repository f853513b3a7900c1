// A rigged character whose position is its root bone. Each frame it starts from the setup pose and applies its
// tracks in order, so a higher track overrides what it keys. An animation that doesn't loop leaves its track when it
// ends. While all tracks are empty, the rig's animation "Rest" keeps it breathing.
#pragma once

#include <deque>
#include <map>
#include <memory>

#include "render/Texture.h"
#include "scene/Node.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"

namespace engine {

struct Bone {
  /// Counter-clockwise, relative to its parent bone.
  BonePose local;
  /// Into the skeleton node's coordinates.
  Affine world;
  Scale worldScale;
};

/// A file, animation, bone, slot or skin that isn't there is reported as missing, and the call does nothing.
class SkeletonAnimation : public Node {
 public:
  SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile, float loadScale = 1);

  /// Replaces what the track plays and has queued.
  void setAnimation(int track, const std::string& name, bool loop);
  /// Queues it. It starts when the one before has played once or, given a delay, has played for that long.
  void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
  void clearTracks();

  /// Empty while the track is.
  std::string currentAnimation(int track) const;
  bool hasQueuedAnimation(int track) const;
  std::vector<std::string> animationNames() const;
  /// 0 for a name that the rig doesn't have.
  float animationDuration(const std::string& name) const;

  void setSkin(const std::string& name);
  /// Holds whatever the animations do.
  void setSlotAlpha(const std::string& slot, float alpha);
  /// Good for as long as the skeleton lives.
  const Bone* findBone(const std::string& name) const;

 private:
  struct Entry {
    std::string name;
    const SkeletonData::Animation* animation;
    bool loop;
    float delay;
    float time = 0;
  };
  struct SlotState {
    const std::string* attachment = nullptr;
    UnitColor color{};
    float alpha = 1;
  };

  std::optional<Entry> entryFor(const std::string& name, bool loop, float delay) const;
  /// A figure that comes on stage small takes the small page.
  void onEnter() override;
  void update();
  void advanceTrack(std::deque<Entry>& track, float seconds);
  void startCrossFade();
  void pose();
  void apply(const Entry& entry);
  const SkeletonData::Attachment* attachmentOf(std::size_t slot) const;
  void draw(Renderer& renderer, const Affine& toWorld) override;

  /// Shared with every skeleton of the same file; empty ones when it couldn't be read.
  std::shared_ptr<const SkeletonData> rig_;
  std::shared_ptr<const Atlas> atlas_;
  Ref<Texture> page_;
  /// The size that the atlas's regions are measured in.
  Size fullPage_;
  const SkeletonData::Skin* skin_ = nullptr;
  const SkeletonData::Skin* defaultSkin_ = nullptr;

  std::vector<Bone> bones_;
  std::vector<SlotState> slots_;
  std::map<int, std::deque<Entry>> tracks_;
  std::optional<Entry> rest_;
  /// The pose at the last change of animation, and how much of it still shows.
  std::vector<Bone> fadingPose_;
  float fadeLeft_ = 0;
};

}  // namespace engine
