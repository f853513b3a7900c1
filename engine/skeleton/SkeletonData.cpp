/*
 * Turns a rig's JSON into `SkeletonData` and samples its timelines. `SkeletonData::parse` makes a
 * `Reader` for one read, which takes bones, slots, skins and animations in that order, since later
 * parts look up names in the half-built `data_`. What doesn't fit throws, and `parse` turns the
 * exception into an empty result, so the caller gets a whole rig or nothing. `Timeline::at` relies
 * on the order of key times that the reader enforces.
 */
#include "skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

using Json = nlohmann::json;

template <class Items>
std::optional<std::size_t> indexOf(const Items& items, const std::string& name) {
  const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.name == name; });
  if (found == items.end()) return std::nullopt;
  return found - items.begin();
}

/// The height of a timing curve from (0, 0) to (1, 1) above `x`.
float bezierAt(const std::array<float, 4>& controls, float x) {
  // One coordinate of a cubic Bézier curve whose ends are fixed at 0 and 1.
  const auto along = [](float first, float second, float t) {
    return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
  };
  // Halves its way to the t whose x matches, in nine steps from 0.25 down to about 0.001. That
  // needs x to grow with t, as it does while both controls' x lie between 0 and 1.
  float t = 0.5f;
  for (float step = 0.25f; step > 0.0005f; step /= 2) t += along(controls[0], controls[2], t) < x ? step : -step;
  return along(controls[1], controls[3], t);
}

/// Every member throws on what doesn't fit the format.
class Reader {
 public:
  explicit Reader(float scale) : scale_(scale) {}

  SkeletonData read(const Json& root) {
    for (const Json& bone : root.at("bones")) {
      // Looked up among the bones read so far, so a parent that is listed later or not at all
      // throws. Posing a skeleton counts on parents coming first.
      const auto parent = bone.contains("parent") ? std::optional(boneIndex(bone.at("parent"))) : std::nullopt;
      data_.bones.push_back({bone.at("name"), parent, pose(bone)});
    }
    for (const Json& slot : member(root, "slots")) {
      data_.slots.push_back({slot.at("name"), boneIndex(slot.at("bone")), name(slot, "attachment"), color(slot)});
    }
    for (const auto& skin : member(root, "skins").items()) data_.skins[skin.key()] = readSkin(skin.value());
    for (const auto& animation : member(root, "animations").items()) {
      data_.animations[animation.key()] = readAnimation(animation.value());
    }
    return std::move(data_);
  }

 private:
  // A missing part reads as null, which a loop treats as empty. The null is static so that a
  // reference to it can be returned.
  static const Json& member(const Json& object, const char* key) {
    static const Json kNothing;
    return object.contains(key) ? object.at(key) : kNothing;
  }

  static std::string name(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.is_null() ? "" : value.get<std::string>();
  }

  static float number(const Json& value) {
    const double read = value.get<double>();
    // Keeps the cast to float from overflowing.
    if (std::abs(read) > 1e6) throw std::out_of_range("number");
    return static_cast<float>(read);
  }

  static float number(const Json& object, const char* key, float otherwise = 0) {
    return object.contains(key) ? number(object.at(key)) : otherwise;
  }

  static UnitColor color(const Json& object) {
    // Red comes first and alpha last: "ff800040" gives 1, 0.502, 0 and 0.251. Without a color it
    // is opaque white.
    const unsigned long rgba = std::stoul(object.value("color", "ffffffff"), nullptr, 16);
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
  }

  std::size_t boneIndex(const std::string& bone) const { return data_.findBone(bone).value(); }
  std::size_t slotIndex(const std::string& slot) const { return data_.findSlot(slot).value(); }

  BonePose pose(const Json& object) const {
    // Just the position is a length, so the angle and the factors aren't scaled.
    return {Vec2{number(object, "x"), number(object, "y")} * scale_,
            number(object, "rotation"),
            {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
  }

  SkeletonData::Skin readSkin(const Json& slots) const {
    // One map for each slot, also for those the skin leaves out, so that a skin can be indexed by
    // slot.
    SkeletonData::Skin skin(data_.slots.size());
    for (const auto& slot : slots.items()) {
      for (const auto& entry : slot.value().items()) {
        const Json& region = entry.value();
        const BonePose placed = pose(region);
        // Without a "path" the attachment's own name is also the region's.
        skin[slotIndex(slot.key())][entry.key()] = {
            region.value("path", entry.key()),
            Affine::of(placed.position, placed.rotation, placed.scale),
            {number(region, "width") * scale_, number(region, "height") * scale_}};
      }
    }
    return skin;
  }

  Timeline::Values values(Timeline::Kind kind, const Json& key) const {
    // A left-out scale is 1, which changes nothing, while angles and offsets fall back to 0.
    // Numbers that a kind doesn't use stay 0.
    switch (kind) {
      case Timeline::Kind::Rotate: return {number(key, "angle")};
      case Timeline::Kind::Translate: return {number(key, "x") * scale_, number(key, "y") * scale_};
      case Timeline::Kind::Scale: return {number(key, "x", 1), number(key, "y", 1)};
      case Timeline::Kind::Color: break;
    }
    return color(key);
  }

  void readTimeline(SkeletonData::Animation& animation, Timeline::Kind kind, std::size_t target,
                    const Json& keys) const {
    Timeline timeline{kind, target, {}};
    for (const Json& key : keys) {
      Timeline::Key read{number(key, "time"), values(kind, key), member(key, "curve") == "stepped", std::nullopt};
      if (const Json& curve = member(key, "curve"); curve.is_array()) {
        read.bezier = {number(curve.at(0)), number(curve.at(1)), number(curve.at(2)), number(curve.at(3))};
      }
      // `at` searches by time and needs the keys sorted. Two keys may share a time; the second is
      // then in force from that time on.
      if (!timeline.keys.empty() && read.time < timeline.keys.back().time) throw std::out_of_range("time");
      animation.duration = std::max(animation.duration, read.time);
      timeline.keys.push_back(read);
    }
    if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
  }

  SkeletonData::Animation readAnimation(const Json& source) const {
    SkeletonData::Animation animation;
    for (const auto& bone : member(source, "bones").items()) {
      const std::size_t index = boneIndex(bone.key());
      readTimeline(animation, Timeline::Kind::Rotate, index, member(bone.value(), "rotate"));
      readTimeline(animation, Timeline::Kind::Translate, index, member(bone.value(), "translate"));
      readTimeline(animation, Timeline::Kind::Scale, index, member(bone.value(), "scale"));
    }
    for (const auto& slot : member(source, "slots").items()) {
      const std::size_t index = slotIndex(slot.key());
      readTimeline(animation, Timeline::Kind::Color, index, member(slot.value(), "color"));
      auto& changes = animation.attachments.emplace_back(SkeletonData::AttachmentTimeline{index, {}}).keys;
      for (const Json& key : member(slot.value(), "attachment")) {
        changes.emplace_back(number(key, "time"), name(key, "name"));
        animation.duration = std::max(animation.duration, changes.back().first);
      }
    }
    return animation;
  }

  float scale_;
  SkeletonData data_;
};

}  // namespace

std::optional<Timeline::Values> Timeline::at(float time) const {
  // Finds the first key later than `time`, so the one before it is in force, and a time right on a
  // key takes that key.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  if (next == keys.begin()) return std::nullopt;
  const Key& key = *(next - 1);
  if (next == keys.end() || key.stepped) return key.values;

  // The next key is strictly later than this one, so the divisor isn't 0. Between a value of 0 at
  // 1 second and 10 at 3 seconds, a time of 2.5 gives a share of 0.75 and, without a curve, the
  // value 7.5.
  float share = (time - key.time) / (next->time - key.time);
  if (key.bezier) share = bezierAt(*key.bezier, share);
  Values values;
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = mix(key.values[i], next->values[i], share);
  return values;
}

std::optional<SkeletonData> SkeletonData::parse(std::string_view json, float scale) {
  try {
    return Reader(scale).read(Json::parse(json));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::size_t> SkeletonData::findBone(const std::string& name) const { return indexOf(bones, name); }
std::optional<std::size_t> SkeletonData::findSlot(const std::string& name) const { return indexOf(slots, name); }

}  // namespace engine
