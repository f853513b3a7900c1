// An element of the scene graph. It owns its children, whose positions count from its lower-left corner.
// Positive rotation is clockwise. Opacity and colour do not pass down to children.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actions/Action.h"
#include "actions/Scheduler.h"
#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"

namespace engine {

class Renderer;
class Sprite;

/// How a new child starts out: `addSprite("key.png", {.at = {665, 158}, .z = 100})`.
struct Placement {
  std::optional<Vec2> at;
  int z = 0;
  std::optional<Scale> scale;
  float rotation = 0;
  std::optional<Vec2> anchor;
  int opacity = 255;
  bool visible = true;
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  /// Makes a T from `args` and adds it as a child.
  template <class T, class... Args>
  T* add(const Placement& placement = {}, Args&&... args) {
    return addChild(make<T>(std::forward<Args>(args)...), placement);
  }
  template <class T>
  T* addChild(const Ref<T>& child, const Placement& placement = {}) {
    adopt(child, placement);
    return child.get();
  }
  Sprite* addSprite(const std::string& picture, const Placement& placement = {});
  /// Its actions and callbacks go with it. The node itself lasts at least until the frame ends.
  void removeFromParent();
  Node* parent() const { return parent_; }
  /// In drawing order: by z, then in the order added.
  const std::vector<Ref<Node>>& children();
  Node* childWithTag(int tag) const;

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  /// The point that the node scales and turns about, as a share of its size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  /// Makes the position mean the unscaled lower-left corner instead of the anchor.
  void placeByCorner() { placedByCorner_ = true; }
  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }
  /// A child of negative z is drawn behind its parent.
  int z() const { return z_; }
  void setZ(int z);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  int opacity() const { return color_.a; }
  /// Takes the low 8 bits.
  void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(opacity); }
  /// The tint, with the opacity as its alpha.
  Color color() const { return color_; }
  /// Leaves the opacity as it is.
  void setColor(Color tint) { color_ = {tint.r, tint.g, tint.b, color_.a}; }

  /// The upright box around the node in its parent's coordinates, also while it is hidden or at scale 0.
  virtual Rect box() const;
  Affine toParentTransform() const;
  Affine toWorldTransform() const;
  Vec2 toWorld(Vec2 local) const { return toWorldTransform()(local); }
  /// Gives no point while the node or one of its ancestors is at scale 0.
  std::optional<Vec2> toLocal(Vec2 world) const;

  /// Actions run side by side. Like callbacks, they wait until the node is on stage.
  void run(Action action);
  void stopActions();
  bool isRunningActions() const;

  /// Calls a member once after `delay`. While that call is pending, scheduling it again changes nothing.
  template <class T>
  void scheduleOnce(void (T::*member)(), float delay) {
    addTimer(Scheduler::keyOf(member), delay, std::nullopt, bound(member));
  }
  /// Calls a member every frame or every `interval` seconds, the first time after `firstDelay` if that is given.
  template <class T>
  void schedule(void (T::*member)(), float interval = 0, std::optional<float> firstDelay = std::nullopt) {
    addTimer(Scheduler::keyOf(member), firstDelay.value_or(interval), interval, bound(member));
  }
  template <class T>
  void unschedule(void (T::*member)()) {
    removeTimer(Scheduler::keyOf(member));
  }
  /// A one-shot with no name: each call adds one, and only the node's removal cancels it.
  void after(float delay, std::function<void()> callback);

  bool isOnStage() const { return onStage_; }

  /// Draws the node and its children. `parentToWorld` is its parent's transform.
  virtual void visit(Renderer& renderer, const Affine& parentToWorld);

 protected:
  virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
  virtual void onEnter() {}
  virtual void onExit() {}

 private:
  friend class Director;

  template <class T>
  std::function<void()> bound(void (T::*member)()) {
    return [self = static_cast<T*>(this), member] { (self->*member)(); };
  }
  void addTimer(Scheduler::Key key, float delay, std::optional<double> interval, std::function<void()> callback);
  void removeTimer(Scheduler::Key key);
  void adopt(const Ref<Node>& child, const Placement& placement);
  void enterStage();
  void leaveStage();
  void cancelActivity();

  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  bool childrenSorted_ = true;
  unsigned childrenAdded_ = 0;
  unsigned arrival_ = 0;

  Vec2 position_;
  Scale scale_;
  float rotation_ = 0;
  Vec2 anchor_;
  Size size_;
  int z_ = 0;
  int tag_ = -1;
  Color color_ = kWhite;
  bool placedByCorner_ = false;
  bool visible_ = true;
  bool onStage_ = false;
};

/// A weak handle to a node that has been added to a parent.
template <class T>
Weak<T> weak(T* node) {
  return std::static_pointer_cast<T>(node->shared_from_this());
}

}  // namespace engine
