// A rig as a Spine-format JSON file gives it: bones, slots, skins of region attachments, and animations.
// Angles here are counter-clockwise.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

namespace engine {

/// A place relative to the parent bone.
struct BonePose {
  Vec2 position;
  float rotation = 0;
  Scale scale;
};

using UnitColor = std::array<float, 4>;

/// Keys of up to four numbers, in order of time.
struct Timeline {
  using Values = std::array<float, 4>;
  struct Key {
    float time = 0;
    Values values{};
    bool stepped = false;
    /// The control points of the curve to the next key; a straight line if there are none.
    std::optional<std::array<float, 4>> bezier;
  };
  enum class Kind { Rotate, Translate, Scale, Color };

  /// Nothing before the first key.
  std::optional<Values> at(float time) const;

  Kind kind;
  /// A bone's index, or for Color a slot's.
  std::size_t target;
  std::vector<Key> keys;
};

struct SkeletonData {
  struct Bone {
    std::string name;
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    BonePose setup;
  };
  struct Slot {
    std::string name;
    std::size_t bone;
    std::string attachment;
    UnitColor color;
  };
  struct Attachment {
    std::string region;
    Affine toBone;
    Size size;
  };
  /// For each slot, its attachments by name.
  using Skin = std::vector<std::map<std::string, Attachment>>;

  struct AttachmentTimeline {
    std::size_t slot;
    /// An empty name shows nothing.
    std::vector<std::pair<float, std::string>> keys;
  };
  struct Animation {
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<AttachmentTimeline> attachments;
  };

  /// `scale` multiplies every length. Nothing for a damaged text.
  static std::optional<SkeletonData> parse(std::string_view json, float scale);

  std::optional<std::size_t> findBone(const std::string& name) const;
  std::optional<std::size_t> findSlot(const std::string& name) const;

  std::vector<Bone> bones;
  /// In drawing order.
  std::vector<Slot> slots;
  std::map<std::string, Skin> skins;
  std::map<std::string, Animation> animations;
};

}  // namespace engine
