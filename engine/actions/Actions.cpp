/*
 * Builds ready-made actions out of one template, Change, which reads a value from the node when it
 * starts and writes to the node on every frame. The helpers narrow it down: everyFrame needs no
 * start value, instant takes no time, follow sets a position outright, and push adds to whatever
 * position the node has. The functions below mostly supply a formula over progress from 0 to 1.
 * Start values are read at the start and not at creation, so an action can be built early, copied
 * and run again.
 */
#include "actions/Actions.h"

#include <algorithm>
#include <memory>

#include "core/Services.h"
#include "render/TextureCache.h"
#include "scene/ProgressBar.h"
#include "scene/Sprite.h"
#include "storage/Files.h"

namespace engine::act {
namespace {

/// Reads a start value with `read(node)`, then calls `write(node, value, progress)` every frame.
template <class Read, class Write>
class Change : public CopyableStep<Change<Read, Write>, TimedStep> {
 public:
  Change(float seconds, Read read, Write write)
      : CopyableStep<Change, TimedStep>(seconds), read_(std::move(read)), write_(std::move(write)) {}

 private:
  void begin(Node& target) override { value_ = read_(target); }
  // Passes value_ itself, not a copy, so that a writer can keep state in it from frame to frame,
  // as push does.
  void apply(Node& target, float progress) override { write_(target, value_, progress); }

  Read read_;
  Write write_;
  std::invoke_result_t<Read, Node&> value_{};
};

template <class Write>
Action everyFrame(float seconds, Write write) {
  return Change(
      seconds, [](Node&) { return 0; }, [write](Node& node, int, float t) { write(node, t); });
}

template <class Write>
Action instant(Write write) {
  // With a duration of zero, the first advance applies progress 1 and ends the step, so `write`
  // runs once per start.
  return everyFrame(0, [write](Node& node, float) { write(node); });
}

/// `path(start, progress)` is the position.
template <class Path>
Action follow(float seconds, Path path) {
  // The position is worked out from the start alone, so any other movement of the node during this
  // time is overwritten.
  return Change(
      seconds, [](Node& node) { return node.position(); },
      [path](Node& node, Vec2 start, float t) { node.setPosition(path(start, t)); });
}

/// `offset(progress)` is how far the node has been pushed so far.
template <class Offset>
Action push(float seconds, Offset offset) {
  // Only the difference to the last frame is added, so several pushes can run on one node at once.
  // With a distance of 100, going from progress 0.25 to 0.4 adds 15.
  return Change(
      seconds, [](Node&) { return Vec2{}; },
      [offset](Node& node, Vec2& pushed, float t) {
        const Vec2 now = offset(t);
        node.setPosition(node.position() + (now - pushed));
        pushed = now;
      });
}

Vec2 hop(float height, int jumps, float progress) {
  const float t = std::fmod(progress * static_cast<float>(jumps), 1.f);
  return {0, 4 * height * t * (1 - t)};
}

// Mixed as floats, since progress is a fraction, and then cut off: halfway from 255 to 0 is 127.
int mixOpacity(int from, int to, float t) { return static_cast<int>(mix<float>(from, to, t)); }

}  // namespace

Action delay(float seconds) {
  return everyFrame(seconds, [](Node&, float) {});
}

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

Action tween(float seconds, std::function<void(float)> apply) {
  return everyFrame(seconds, [apply = std::move(apply)](Node&, float t) { apply(t); });
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
  return follow(seconds, [=](Vec2 start, float t) { return mix(start, position, eased(ease, t)); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return follow(seconds, [=](Vec2 start, float t) { return mix(start, position, t) + hop(height, jumps, t); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return follow(seconds, [=](Vec2 start, float t) {
    const float u = 1 - t;
    // The four weights add up to 1, for example 1/8, 3/8, 3/8 and 1/8 at the middle. The control
    // points are positions like the start, not distances from it.
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
  });
}

Action moveBy(float seconds, Vec2 distance, Ease ease) {
  return push(seconds, [=](float t) { return distance * eased(ease, t); });
}

Action jumpBy(float seconds, Vec2 distance, float height, int jumps) {
  return push(seconds, [=](float t) { return distance * t + hop(height, jumps, t); });
}

Action scaleTo(float seconds, Scale scale, Ease ease) { return scaleThrough(seconds, {scale}, ease); }

// Each scale gets a leg of equal length, starting from the scale before it or, for the first, from
// the node's own. The easing spans the whole run, not each leg. The list must hold at least one
// scale.
Action scaleThrough(float secondsEach, std::vector<Scale> scales, Ease ease) {
  const auto legs = static_cast<float>(scales.size());
  return Change(
      secondsEach * legs, [](Node& node) { return node.scale(); },
      [legs, ease, scales = std::move(scales)](Node& node, Scale start, float t) {
        const float along = eased(ease, t) * legs;
        // With 3 scales, an eased progress of 0.5 gives along = 1.5, halfway from scales[0] to
        // scales[1]. At the end along is 3, and the clamp keeps it in leg 2, which is then
        // complete.
        const auto leg = static_cast<std::size_t>(std::clamp(along, 0.f, legs - 1));
        node.setScale(mix(leg == 0 ? start : scales[leg - 1], scales[leg], along - static_cast<float>(leg)));
      });
}

Action rotateTo(float seconds, float degrees) {
  // Swaps the start for the same angle within half a turn of the target, so the node takes the
  // short way: from 350 to 10 it starts at -10 and turns by 20, not by 340.
  return Change(
      seconds, [=](Node& node) { return degrees - std::remainder(degrees - node.rotation(), 360.f); },
      [=](Node& node, float start, float t) { node.setRotation(mix(start, degrees, t)); });
}

// Unlike rotateTo it keeps the direction and any full turns: 720 spins twice.
Action rotateBy(float seconds, float degrees) {
  return Change(
      seconds, [](Node& node) { return node.rotation(); },
      [=](Node& node, float start, float t) { node.setRotation(start + degrees * t); });
}

Action fadeTo(float seconds, int opacity) {
  return Change(
      seconds, [](Node& node) { return node.opacity(); },
      [=](Node& node, int start, float t) { node.setOpacity(mixOpacity(start, opacity, t)); });
}

Action fadeIn(float seconds) {
  // Starts from 0 whatever the opacity was, so a half faded node jumps; fadeTo goes on from the
  // current one.
  return everyFrame(seconds, [](Node& node, float t) { node.setOpacity(mixOpacity(0, 255, t)); });
}

Action fadeOut(float seconds) {
  return everyFrame(seconds, [](Node& node, float t) { node.setOpacity(mixOpacity(255, 0, t)); });
}

Action place(Vec2 position) {
  return instant([=](Node& node) { node.setPosition(position); });
}

Action appear() {
  return instant([](Node& node) { node.show(); });
}

Action vanish() {
  return instant([](Node& node) { node.hide(); });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action flipX(bool flipped) {
  // The cast to a reference throws if the node isn't a Sprite.
  return instant([=](Node& node) { dynamic_cast<Sprite&>(node).setFlipX(flipped); });
}

// While a picture shows, the next one is held, so that it is decoded ahead and its turn takes no longer than another.
Action animate(float secondsEach, std::vector<std::string> pictures) {
  // Shared by all the frames and by copies of the action, so each frame's load replaces the
  // picture held by the one before.
  const auto next = std::make_shared<Ref<Texture>>();
  std::vector<Action> frames;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // Empty after the last picture, which makes the last frame let go of the held texture.
    std::string following = i + 1 < pictures.size() ? pictures[i + 1] : "";
    frames.push_back(instant([name = pictures[i], following = std::move(following), next](Node& node) {
      dynamic_cast<Sprite&>(node).setPicture(name);
      *next = !following.empty() && files().findAsset(following) ? textures().load(following) : nullptr;
    }));
    // The last picture gets its time too, so n pictures take n * secondsEach.
    frames.push_back(delay(secondsEach));
  }
  return sequence(std::move(frames));
}

Action progressFromTo(float seconds, float fromPercent, float toPercent) {
  // Runs on a ProgressBar only, as the cast throws for other nodes.
  return everyFrame(seconds, [=](Node& node, float t) {
    dynamic_cast<ProgressBar&>(node).setPercent(mix(fromPercent, toPercent, t));
  });
}

}  // namespace engine::act
