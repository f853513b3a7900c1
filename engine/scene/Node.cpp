/*
 * Keeps a tree of nodes and passes drawing, coordinates and stage changes through it. A parent
 * owns its children, while a child points back with a bare pointer that is set on adoption and
 * cleared on removal or when the parent dies. Actions and timers are handed to the director with a
 * reference to the node, so they have to be cancelled before the node goes.
 */
#include "scene/Node.h"

#include <algorithm>
#include <cassert>
#include <tuple>
#include <utility>

#include "core/Director.h"
#include "scene/Sprite.h"

namespace engine {

Node::~Node() {
  cancelActivity();
  for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

Sprite* Node::addSprite(const std::string& picture, const Placement& placement) {
  return add<Sprite>(placement, picture);
}

void Node::adopt(const Ref<Node>& child, const Placement& placement) {
  assert(!child->parent_);
  child->position_ = placement.at.value_or(child->position_);
  child->scale_ = placement.scale.value_or(child->scale_);
  child->anchor_ = placement.anchor.value_or(child->anchor_);
  child->z_ = placement.z;
  // Rotation 0 and opacity 255 count as not given, so what the child's constructor set stays.
  if (placement.rotation != 0) child->rotation_ = placement.rotation;
  if (placement.opacity != 255) child->setOpacity(placement.opacity);
  if (!placement.visible) child->hide();

  child->parent_ = this;
  child->arrival_ = childrenAdded_++;
  children_.push_back(child);
  childrenSorted_ = false;
  // Comes last, so that onEnter finds the parent and the placement already set.
  if (onStage_) child->enterStage();
}

void Node::removeFromParent() {
  if (!parent_) return;
  const Ref<Node> self = shared_from_this();
  director().releaseLater(self);
  // Runs while parent_ is still set, so that onExit can reach the parent. `self` keeps the node
  // alive through the erase below.
  leaveStage();
  std::erase(parent_->children_, self);
  parent_ = nullptr;
}

const std::vector<Ref<Node>>& Node::children() {
  if (!std::exchange(childrenSorted_, true)) {
    std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
      // std::sort isn't stable, so the arrival number is what keeps children of equal z in the
      // order added.
      return std::tie(a->z_, a->arrival_) < std::tie(b->z_, b->arrival_);
    });
  }
  return children_;
}

Node* Node::childWithTag(int tag) const {
  const auto found =
      std::find_if(children_.begin(), children_.end(), [tag](const auto& child) { return child->tag_ == tag; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
  z_ = z;
  if (parent_) parent_->childrenSorted_ = false;
}

Rect Node::box() const { return toParentTransform().bounds(Rect::at({}, size_)); }

Affine Node::toParentTransform() const {
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  Affine transform = Affine::of(placedByCorner_ ? position_ + pivot : position_, -rotation_, scale_);
  // Moves the origin so that the pivot lands on the chosen point. For size 40 by 20, anchor 0.5,
  // position (100, 50), scale 2 and no rotation, the corner goes to (60, 30), or to (80, 40) if
  // placed by corner.
  transform.shift = transform(-pivot);
  return transform;
}

Affine Node::toWorldTransform() const {
  return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

std::optional<Vec2> Node::toLocal(Vec2 world) const {
  const std::optional<Affine> inverse = toWorldTransform().inverse();
  return inverse ? std::optional((*inverse)(world)) : std::nullopt;
}

void Node::run(Action action) { director().actions().run(*this, std::move(action)); }
void Node::stopActions() { director().actions().stopAll(*this); }
bool Node::isRunningActions() const { return director().actions().isRunning(*this); }

void Node::after(float delay, std::function<void()> callback) {
  director().scheduler().schedule(*this, std::nullopt, delay, std::nullopt, std::move(callback));
}

void Node::addTimer(Scheduler::Key key, float delay, std::optional<double> interval, std::function<void()> callback) {
  director().scheduler().schedule(*this, key, delay, interval, std::move(callback));
}

void Node::removeTimer(Scheduler::Key key) { director().scheduler().unschedule(*this, key); }

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!visible_) return;
  const Affine toWorld = parentToWorld * toParentTransform();
  if (toWorld.isFlat()) return;

  // Drawing must not add or remove children of this node, as that would invalidate the iterator.
  auto child = children().begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(renderer, toWorld);
  draw(renderer, toWorld);
  for (; child != children_.end(); ++child) (*child)->visit(renderer, toWorld);
}

void Node::enterStage() {
  if (std::exchange(onStage_, true)) return;
  // Walks a copy, since an onEnter may change the list. A child added meanwhile is entered by
  // adopt, as onStage_ is already true.
  for (const Ref<Node>& child : std::vector(children_)) child->enterStage();
  onEnter();
}

void Node::leaveStage() {
  if (std::exchange(onStage_, false)) onExit();
  // Comes after onExit, so that nothing started there lives on, and also runs for a node that
  // never was on stage.
  cancelActivity();
  for (const Ref<Node>& child : std::vector(children_)) child->leaveStage();
}

void Node::cancelActivity() {
  stopActions();
  director().scheduler().unscheduleAll(*this);
}

}  // namespace engine
