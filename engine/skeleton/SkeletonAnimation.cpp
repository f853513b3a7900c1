#include "skeleton/SkeletonAnimation.h"

#include "core/Director.h"

namespace engine {
namespace {

constexpr float kCrossFadeSeconds = 0.15f;
/// Below this scale, plain filtering skips most of the page's pixels.
constexpr float kSmallScale = 0.35f;

template <class Parse>
auto loadAsset(const std::string& file, Parse parse) {
  const std::optional<std::string> text = files().readAsset(file);
  auto parsed = text ? parse(*text) : std::nullopt;
  if (!parsed) reportMissing(file, "damaged skeleton file");
  return parsed;
}

template <class Map>
const typename Map::mapped_type* lookUp(const Map& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

/// An atlas that was cut short still parses, but has lost the places of its last pieces.
bool holdsEveryPiece(const Atlas& atlas, const SkeletonData& data) {
  for (const auto& [skinName, skin] : data.skins) {
    for (const auto& slot : skin) {
      for (const auto& [name, attachment] : slot) {
        const Rect* region = lookUp(atlas.regions, attachment.region);
        if (!region || region->width == 0) return false;
      }
    }
  }
  return true;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile, float loadScale) {
  if (auto data = loadAsset(jsonFile, [=](const std::string& json) { return SkeletonData::parse(json, loadScale); })) {
    data_ = std::move(*data);
  }
  if (auto atlas = loadAsset(atlasFile, Atlas::parse)) {
    atlas_ = std::move(*atlas);
    page_ = textures().load(atlas_.page);
    if (page_) fullPage_ = page_->size();
    if (!holdsEveryPiece(atlas_, data_)) reportMissing(atlasFile, "it lacks pieces of " + jsonFile);
  }
  defaultSkin_ = lookUp(data_.skins, "default");
  if (data_.animations.contains("Rest")) rest_ = entryFor("Rest", true, 0);
  bones_.resize(data_.bones.size());
  slots_.resize(data_.slots.size());
  pose();
  schedule(&SkeletonAnimation::update);
}

void SkeletonAnimation::onEnter() {
  const bool isSmall = scale().x > 0 && scale().x < kSmallScale;
  if (page_ && isSmall && !atlas_.smallPage.empty()) page_ = textures().load(atlas_.smallPage);
}

std::optional<SkeletonAnimation::Entry> SkeletonAnimation::entryFor(const std::string& name, bool loop,
                                                                    float delay) const {
  if (const auto* animation = lookUp(data_.animations, name)) return Entry{name, animation, loop, delay};
  reportMissing(name, "no such animation");
  return std::nullopt;
}

void SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  if (const std::optional<Entry> entry = entryFor(name, loop, 0)) {
    tracks_[track] = {*entry};
    startCrossFade();
  }
}

void SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
  if (const std::optional<Entry> entry = entryFor(name, loop, delay)) {
    if (!tracks_.contains(track)) startCrossFade();
    tracks_[track].push_back(*entry);
  }
}

void SkeletonAnimation::clearTracks() {
  tracks_.clear();
  startCrossFade();
}

std::string SkeletonAnimation::currentAnimation(int track) const {
  return tracks_.contains(track) ? tracks_.at(track).front().name : "";
}

bool SkeletonAnimation::hasQueuedAnimation(int track) const {
  return tracks_.contains(track) && tracks_.at(track).size() > 1;
}

std::vector<std::string> SkeletonAnimation::animationNames() const {
  std::vector<std::string> names;
  for (const auto& [name, animation] : data_.animations) names.push_back(name);
  return names;
}

float SkeletonAnimation::animationDuration(const std::string& name) const {
  const auto* animation = lookUp(data_.animations, name);
  return animation ? animation->duration : 0;
}

void SkeletonAnimation::setSkin(const std::string& name) {
  if (const auto* skin = lookUp(data_.skins, name)) {
    skin_ = skin;
  } else {
    reportMissing(name, "no such skin");
  }
}

void SkeletonAnimation::setSlotAlpha(const std::string& slot, float alpha) {
  if (const auto index = data_.findSlot(slot)) {
    slots_[*index].alpha = alpha;
  } else {
    reportMissing(slot, "no such slot");
  }
}

const Bone* SkeletonAnimation::findBone(const std::string& name) const {
  if (const auto index = data_.findBone(name)) return &bones_[*index];
  reportMissing(name, "no such bone");
  return nullptr;
}

void SkeletonAnimation::update() {
  const float seconds = director().scheduler().frameTime();
  for (auto& [number, track] : tracks_) advanceTrack(track, seconds);
  std::erase_if(tracks_, [](const auto& track) { return track.second.empty(); });
  if (rest_) rest_->time = tracks_.empty() ? rest_->time + seconds : 0;
  fadeLeft_ = std::max(0.f, fadeLeft_ - seconds / kCrossFadeSeconds);
  pose();
}

void SkeletonAnimation::advanceTrack(std::deque<Entry>& track, float seconds) {
  Entry& playing = track.front();
  playing.time += seconds;
  const Entry* next = track.size() > 1 ? &track[1] : nullptr;
  if (playing.loop && !next) return;

  const float end = next && next->delay > 0 ? next->delay : playing.animation->duration;
  if (playing.time + kTimeTolerance < end) return;
  track.pop_front();
  startCrossFade();
}

void SkeletonAnimation::startCrossFade() {
  fadingPose_ = bones_;
  fadeLeft_ = 1;
}

void SkeletonAnimation::pose() {
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].local = data_.bones[i].setup;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].attachment = &data_.slots[i].attachment;
    slots_[i].color = data_.slots[i].color;
  }
  if (tracks_.empty() && rest_) apply(*rest_);
  for (const auto& [number, track] : tracks_) apply(track.front());

  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Bone& bone = bones_[i];
    if (fadeLeft_ > 0) {
      const BonePose& old = fadingPose_[i].local;
      bone.local = {mix(bone.local.position, old.position, fadeLeft_),
                    mix(bone.local.rotation, old.rotation, fadeLeft_), mix(bone.local.scale, old.scale, fadeLeft_)};
    }
    bone.world = Affine::of(bone.local.position, bone.local.rotation, bone.local.scale);
    bone.worldScale = bone.local.scale;
    if (const auto parent = data_.bones[i].parent) {
      bone.world = bones_[*parent].world * bone.world;
      bone.worldScale = bones_[*parent].worldScale * bone.worldScale;
    }
  }
}

void SkeletonAnimation::apply(const Entry& entry) {
  const SkeletonData::Animation& animation = *entry.animation;
  const float time = entry.loop && animation.duration > 0 ? std::fmod(entry.time, animation.duration) : entry.time;

  for (const Timeline& timeline : animation.timelines) {
    const std::optional<Timeline::Values> sample = timeline.at(time);
    if (!sample) continue;
    const Timeline::Values& value = *sample;
    const std::size_t i = timeline.target;
    switch (timeline.kind) {
      case Timeline::Kind::Rotate: bones_[i].local.rotation = data_.bones[i].setup.rotation + value[0]; break;
      case Timeline::Kind::Translate:
        bones_[i].local.position = data_.bones[i].setup.position + Vec2{value[0], value[1]};
        break;
      case Timeline::Kind::Scale: bones_[i].local.scale = data_.bones[i].setup.scale * Scale{value[0], value[1]}; break;
      case Timeline::Kind::Color: slots_[i].color = value; break;
    }
  }
  for (const SkeletonData::AttachmentTimeline& timeline : animation.attachments) {
    for (const auto& [keyTime, name] : timeline.keys) {
      if (keyTime <= time) slots_[timeline.slot].attachment = &name;
    }
  }
}

const SkeletonData::Attachment* SkeletonAnimation::attachmentOf(std::size_t slot) const {
  for (const SkeletonData::Skin* skin : {skin_, defaultSkin_}) {
    if (const auto* attachment = skin ? lookUp((*skin)[slot], *slots_[slot].attachment) : nullptr) return attachment;
  }
  return nullptr;
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toWorld) {
  if (!page_) return;
  const Size size = page_->size();
  const Affine regionToPage{size.width / fullPage_.width, 0, 0, -size.height / fullPage_.height, {0, size.height}};
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const SkeletonData::Attachment* attachment = attachmentOf(i);
    const Rect* region = attachment ? lookUp(atlas_.regions, attachment->region) : nullptr;
    if (!region) continue;
    const auto& [r, g, b, a] = slots_[i].color;
    renderer.draw(page_, regionToPage.bounds(*region), Rect::around({}, attachment->size),
                  toWorld * bones_[data_.slots[i].bone].world * attachment->toBone,
                  Color::fromUnit(r, g, b, a * slots_[i].alpha * static_cast<float>(opacity()) / 255).premultiplied(),
                  kBlendNormal);
  }
}

}  // namespace engine
