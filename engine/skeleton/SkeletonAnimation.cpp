/*
 * Plays a rig's animations on its bones and draws what its slots show. Each frame `update` moves
 * the tracks' clocks on, drops the tracks that ran out and has `pose` rebuild everything: the
 * setup values first, then the tracks through `apply`, then the cross-fade, then the world
 * transforms that `draw` reads. Entries, skins and slot states point into the shared rig, which
 * `rig_` keeps alive. An index means the same bone or slot here as in the rig.
 */
#include "skeleton/SkeletonAnimation.h"

#include "core/Director.h"
#include "skeleton/RigCache.h"

namespace engine {
namespace {

constexpr float kCrossFadeSeconds = 0.15f;
/// Below this scale, plain filtering skips most of the page's pixels.
constexpr float kSmallScale = 0.35f;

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
        // A region without width counts as lost, just like one that isn't listed.
        if (!region || region->width == 0) return false;
      }
    }
  }
  return true;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(const std::string& jsonFile, const std::string& atlasFile, float loadScale) {
  // A file that can't be read leaves a figure of nothing.
  static const auto kNoRig = std::make_shared<const SkeletonData>();
  static const auto kNoAtlas = std::make_shared<const Atlas>();
  rig_ = rigs().rig(jsonFile, loadScale);
  if (!rig_) rig_ = kNoRig;
  atlas_ = rigs().atlas(atlasFile);
  if (atlas_) {
    page_ = textures().load(atlas_->page);
    // The regions are measured on this page, so its size is kept before `onEnter` can swap in the
    // small one.
    if (page_) fullPage_ = page_->size();
    if (!holdsEveryPiece(*atlas_, *rig_)) reportMissing(atlasFile, "it lacks pieces of " + jsonFile);
  } else {
    atlas_ = kNoAtlas;
  }
  defaultSkin_ = lookUp(rig_->skins, "default");
  // Asking first keeps `entryFor` from reporting a rig that has no such animation.
  if (rig_->animations.contains("Rest")) rest_ = entryFor("Rest", true, 0);
  // Neither vector changes its size after this, which keeps the pointers from `findBone` good.
  bones_.resize(rig_->bones.size());
  slots_.resize(rig_->slots.size());
  pose();
  schedule(&SkeletonAnimation::update);
}

void SkeletonAnimation::onEnter() {
  const bool isSmall = scale().x > 0 && scale().x < kSmallScale;
  if (page_ && isSmall && !atlas_->smallPage.empty()) page_ = textures().load(atlas_->smallPage);
}

std::optional<SkeletonAnimation::Entry> SkeletonAnimation::entryFor(const std::string& name, bool loop,
                                                                    float delay) const {
  if (const auto* animation = lookUp(rig_->animations, name)) return Entry{name, animation, loop, delay};
  reportMissing(name, "no such animation");
  return std::nullopt;
}

void SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
  // An unknown name leaves the track as it was. The bones keep their last pose until the next
  // `update`, so the fade can still copy it after the track is replaced.
  if (const std::optional<Entry> entry = entryFor(name, loop, 0)) {
    tracks_[track] = {*entry};
    startCrossFade();
  }
}

void SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
  if (const std::optional<Entry> entry = entryFor(name, loop, delay)) {
    // Asked before operator[] makes the track. Behind another entry nothing changes yet, so no
    // fade starts.
    if (!tracks_.contains(track)) startCrossFade();
    tracks_[track].push_back(*entry);
  }
}

void SkeletonAnimation::clearTracks() {
  tracks_.clear();
  startCrossFade();
}

std::string SkeletonAnimation::currentAnimation(int track) const {
  // A track in the map has at least one entry, because `update` erases those that ran empty.
  return tracks_.contains(track) ? tracks_.at(track).front().name : "";
}

bool SkeletonAnimation::hasQueuedAnimation(int track) const {
  return tracks_.contains(track) && tracks_.at(track).size() > 1;
}

std::vector<std::string> SkeletonAnimation::animationNames() const {
  std::vector<std::string> names;
  for (const auto& [name, animation] : rig_->animations) names.push_back(name);
  return names;
}

float SkeletonAnimation::animationDuration(const std::string& name) const {
  const auto* animation = lookUp(rig_->animations, name);
  return animation ? animation->duration : 0;
}

void SkeletonAnimation::setSkin(const std::string& name) {
  if (const auto* skin = lookUp(rig_->skins, name)) {
    skin_ = skin;
  } else {
    reportMissing(name, "no such skin");
  }
}

void SkeletonAnimation::setSlotAlpha(const std::string& slot, float alpha) {
  if (const auto index = rig_->findSlot(slot)) {
    slots_[*index].alpha = alpha;
  } else {
    reportMissing(slot, "no such slot");
  }
}

const Bone* SkeletonAnimation::findBone(const std::string& name) const {
  if (const auto index = rig_->findBone(name)) return &bones_[*index];
  reportMissing(name, "no such bone");
  return nullptr;
}

void SkeletonAnimation::update() {
  const float seconds = director().scheduler().frameTime();
  for (auto& [number, track] : tracks_) advanceTrack(track, seconds);
  std::erase_if(tracks_, [](const auto& track) { return track.second.empty(); });
  // Rest waits at 0 while a track plays, so it starts afresh when the tracks run out.
  if (rest_) rest_->time = tracks_.empty() ? rest_->time + seconds : 0;
  // With 0.15 seconds for a fade, a frame of 0.03 takes off 0.2, even in the frame that started
  // it.
  fadeLeft_ = std::max(0.f, fadeLeft_ - seconds / kCrossFadeSeconds);
  pose();
}

void SkeletonAnimation::advanceTrack(std::deque<Entry>& track, float seconds) {
  Entry& playing = track.front();
  playing.time += seconds;
  const Entry* next = track.size() > 1 ? &track[1] : nullptr;
  if (playing.loop && !next) return;

  // The time of a loop isn't wrapped here, so a 2-second loop that has run for 5 seconds gives way
  // at once to an entry queued without a delay. With a delay of 0.5 it leaves after 0.5 seconds,
  // whatever its duration.
  const float end = next && next->delay > 0 ? next->delay : playing.animation->duration;
  if (playing.time + kTimeTolerance < end) return;
  // `playing` is gone after this. The next entry starts at time 0; what ran past the end isn't
  // carried over.
  track.pop_front();
  startCrossFade();
}

void SkeletonAnimation::startCrossFade() {
  // Copies the pose as shown, so a fade begun in the middle of another goes on from there without
  // a jump.
  fadingPose_ = bones_;
  fadeLeft_ = 1;
}

void SkeletonAnimation::pose() {
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].local = rig_->bones[i].setup;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i].attachment = &rig_->slots[i].attachment;
    slots_[i].color = rig_->slots[i].color;
  }
  if (tracks_.empty() && rest_) apply(*rest_);
  for (const auto& [number, track] : tracks_) apply(track.front());

  // Parents come before their children in the rig, so a parent's world transform is already this
  // frame's when a child multiplies by it. Only bones are blended; attachments and colors switch
  // at once.
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Bone& bone = bones_[i];
    if (fadeLeft_ > 0) {
      const BonePose& old = fadingPose_[i].local;
      bone.local = {mix(bone.local.position, old.position, fadeLeft_),
                    mix(bone.local.rotation, old.rotation, fadeLeft_), mix(bone.local.scale, old.scale, fadeLeft_)};
    }
    bone.world = Affine::of(bone.local.position, bone.local.rotation, bone.local.scale);
    bone.worldScale = bone.local.scale;
    if (const auto parent = rig_->bones[i].parent) {
      bone.world = bones_[*parent].world * bone.world;
      bone.worldScale = bones_[*parent].worldScale * bone.worldScale;
    }
  }
}

void SkeletonAnimation::apply(const Entry& entry) {
  const SkeletonData::Animation& animation = *entry.animation;
  // 5 seconds into a 2-second loop samples at 1. A loop of duration 0 has nothing to wrap, and
  // fmod by 0 would give NaN.
  const float time = entry.loop && animation.duration > 0 ? std::fmod(entry.time, animation.duration) : entry.time;

  for (const Timeline& timeline : animation.timelines) {
    const std::optional<Timeline::Values> sample = timeline.at(time);
    if (!sample) continue;
    const Timeline::Values& value = *sample;
    const std::size_t i = timeline.target;
    // Rotation and position add to the setup, scale multiplies it and color replaces it. Starting
    // from the setup, not from the current value, lets a higher track override a lower one instead
    // of adding to it.
    switch (timeline.kind) {
      case Timeline::Kind::Rotate: bones_[i].local.rotation = rig_->bones[i].setup.rotation + value[0]; break;
      case Timeline::Kind::Translate:
        bones_[i].local.position = rig_->bones[i].setup.position + Vec2{value[0], value[1]};
        break;
      case Timeline::Kind::Scale: bones_[i].local.scale = rig_->bones[i].setup.scale * Scale{value[0], value[1]}; break;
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
  // The chosen skin goes first and the default one fills its gaps. `readSkin` gives each skin a
  // map for each slot, so the index is in range.
  for (const SkeletonData::Skin* skin : {skin_, defaultSkin_}) {
    if (const auto* attachment = skin ? lookUp((*skin)[slot], *slots_[slot].attachment) : nullptr) return attachment;
  }
  return nullptr;
}

void SkeletonAnimation::draw(Renderer& renderer, const Affine& toWorld) {
  if (!page_) return;
  const Size size = page_->size();
  // Regions count down from the top, the page's coordinates up from the bottom. With a full page
  // 1024 high and a small one of 512, y = 100 becomes 512 - 50 = 462.
  const Affine regionToPage{size.width / fullPage_.width, 0, 0, -size.height / fullPage_.height, {0, size.height}};
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const SkeletonData::Attachment* attachment = attachmentOf(i);
    const Rect* region = attachment ? lookUp(atlas_->regions, attachment->region) : nullptr;
    if (!region) continue;
    const auto& [r, g, b, a] = slots_[i].color;
    renderer.draw(page_, regionToPage.bounds(*region), Rect::around({}, attachment->size),
                  toWorld * bones_[rig_->slots[i].bone].world * attachment->toBone,
                  Color::fromUnit(r, g, b, a * slots_[i].alpha * static_cast<float>(opacity()) / 255).premultiplied(),
                  kBlendNormal);
  }
}

}  // namespace engine
