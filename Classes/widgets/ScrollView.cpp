/*
 * Scrolls a container of cells laid end to end behind a clipped window. Distances are measured
 * along one axis from the top or left edge, and scrolled and scrollTo translate them to and from
 * the container's position. While a finger drags, moves set the position and the momentum; without
 * one, the scheduled update coasts or springs back. The bar's length and ratio are worked out when
 * a touch begins, and update places it while it is visible.
 */
#include "widgets/ScrollView.h"

namespace clinic {
namespace {

constexpr float kLongestTapMove = 10;
constexpr float kFriction = 1;
constexpr float kSpringShare = 0.2f;
constexpr float kSnapDistance = 0.1f;
/// A screen that is squeezed for a banner shows the view about this much higher.
constexpr Vec2 kSqueezedScreenLift{0, 60};

constexpr float kShortestBar = 30;
constexpr float kBarInset = 6;
constexpr Rect kBarMiddle{5, 5, 1, 1};

const Touch* touchOf(std::optional<int> finger, const Touches& touches) {
  // With no dragging finger the empty optional equals no id, so the result is null and the event
  // is ignored.
  const auto found =
      std::ranges::find_if(touches, [&](const Touch& touch) { return touch.changed && touch.id == finger; });
  return found == touches.end() ? nullptr : &*found;
}

}  // namespace

ScrollView::ScrollView(Direction direction) : direction_(direction), container_(add<Node>()) {
  schedule(&ScrollView::update);
  setTouchEnabled(true);
}

void ScrollView::setViewSize(Size size) {
  setSize(size);
  setContentOffset({getContentOffset().x, 0});
  reArrange();
}

void ScrollView::addCell(const Ref<Node>& cell) {
  container_->addChild(cell);
  reArrange();
}

void ScrollView::removeCell(Node& cell) {
  cell.removeFromParent();
  reArrange();
}

void ScrollView::removeAllCells() {
  // Walks a copy, since each removal changes the container's own list.
  for (const Ref<Node>& cell : std::vector(getAllCells())) cell->removeFromParent();
  reArrange();
}

// In a column with a window of 300, cells of 100 and 60 get their centres 50 and 130 from the top,
// at y 100 and 20, and the content length is 160. It must run after a change of cells or window
// size, as places count from the window's centre.
void ScrollView::reArrange() {
  contentLength_ = 0;
  for (const Ref<Node>& cell : getAllCells()) {
    const float length = lengthOf(cell->size());
    cell->setAnchor({0.5f, 0.5f});
    placeAlong(*cell, contentLength_ + length / 2);
    contentLength_ += length;
  }
}

void ScrollView::placeAlong(Node& node, float distance) const {
  const float fromCentre = distance - lengthOf(size()) / 2;
  node.setPosition(isVertical() ? Vec2{node.position().x, -fromCentre} : Vec2{fromCentre, node.position().y});
}

void ScrollView::scrollTo(float distance) {
  const Vec2 offset = getContentOffset();
  setContentOffset(isVertical() ? Vec2{offset.x, distance} : Vec2{-distance, offset.y});
}

Rect ScrollView::box() const {
  const Node* screen = parent() ? parent()->parent() : nullptr;
  const bool squeezed = screen && screen->scale().y != 1;
  return toParentTransform().bounds(Rect::around(squeezed ? kSqueezedScreenLift : Vec2{}, size()));
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
  renderer.setClip((parentToWorld * toParentTransform()).bounds(Rect::around({}, size())));
  Layer::visit(renderer, parentToWorld);
  // The clip is renderer state and would cut off nodes drawn later.
  renderer.setClip(std::nullopt);
}

void ScrollView::onTouchesBegan(const Touches& touches) {
  if (!box().contains(touches.front().location)) return;
  finger_ = touches.front().id;
  momentum_ = overshoot_ = 0;
  makeScrollBar();
}

void ScrollView::onTouchesMoved(const Touches& touches) {
  const Touch* touch = touchOf(finger_, touches);
  if (!touch) return;

  if (pastEnd() > 0) overshoot_ = dragOvershoot();
  // In a window of 300, a pull of 60 past the end gives 1 - 120 / 300 = 0.6 of the finger's move;
  // at half the window nothing is left. The momentum itself stays undamped.
  const float damping = 1 - 2 * overshoot_ / lengthOf(size());
  momentum_ = advanceOf(touch->location - touch->previous);
  scrollTo(scrolled() + damping * momentum_);
}

// Past the top of a column and past the far end of a row, the drag counts only whole points.
float ScrollView::dragOvershoot() const {
  // Past an end, both sides are true above a column's top, and both are false beyond a row's far
  // end.
  const bool wholePoints = isVertical() == (scrolled() < 0);
  return wholePoints ? std::trunc(pastEnd()) : pastEnd();
}

void ScrollView::onTouchesEnded(const Touches& touches) {
  const Touch* touch = touchOf(finger_, touches);
  if (!touch) return;

  fadeScrollBar();
  finger_.reset();
  // The tap handler may remove the view, so this must stay the last step.
  if ((touch->location - touch->start).length() < kLongestTapMove) touchCheck(touch->location);
}

void ScrollView::touchCheck(Vec2 location) {
  const std::optional<Vec2> point = container_->toLocal(location);
  if (!point || !onTap) return;
  for (const Ref<Node>& cell : getAllCells()) {
    // Returns at once, because the handler may have changed the list being walked.
    if (cell->box().contains(*point)) return onTap(*cell);
  }
}

void ScrollView::update() {
  if (!isTouchEnabled()) return;
  if (!finger_) coast();
  if (bar_ && bar_->opacity() > 0) placeScrollBar();
}

void ScrollView::coast() {
  if (pastEnd() > 0) {
    easing(scrolledWithinRange());
    // With no momentum the steps below leave the eased position as it is.
    momentum_ = 0;
  }
  // Friction takes one point a frame off either direction: 3 moves on by 2, then 1, then stops.
  momentum_ = std::copysign(std::max(std::abs(momentum_) - kFriction, 0.f), momentum_);
  scrollTo(scrolled() + momentum_);
}

void ScrollView::easing(float target) {
  // From 50 past the end it goes to 40, then 32; the snap ends an approach that would otherwise go
  // on in ever smaller steps.
  scrollTo(std::abs(target - scrolled()) < kSnapDistance ? target : mix(scrolled(), target, kSpringShare));
}

void ScrollView::makeScrollBar() {
  // Content that fits needs no bar, and leaving here also keeps an empty view from dividing by
  // zero below.
  if (scrollRange() == 0) {
    if (bar_) bar_->hide();
    return;
  }

  const float share = lengthOf(size()) / contentLength_;
  const float trueLength = std::floor(lengthOf(size()) * share);
  const float length = std::max(trueLength, kShortestBar);
  // A lengthened bar has less room to travel. For a window of 300 and content of 6000, the length
  // goes from 15 to 30 and the ratio from 0.05 to 0.0475, so the full range of 5700 moves the bar
  // about 270, which is what 300 - 30 leaves.
  barRatio_ = share - (length - trueLength) / contentLength_;

  if (!bar_) {
    const Vec2 side = isVertical() ? Vec2{size().width / 2 - kBarInset, 0} : Vec2{0, kBarInset - size().height / 2};
    bar_ = add<NineSlice>({.at = side, .z = 2}, isVertical() ? "scrollbar_vertical.png" : "scrollbar_horizontal.png",
                          kBarMiddle);
  }
  bar_->setSize(isVertical() ? Size{bar_->size().width, length} : Size{length, bar_->size().height});
  bar_->show();
  // A fade from the last drag may still run and would lower the opacity again.
  bar_->stopActions();
  bar_->setOpacity(255);
}

// The bar hangs from the nearer end, so that a pull past that end squashes it against the window's edge.
void ScrollView::placeScrollBar() {
  // In the second half the bar is anchored at its far end, hence the added bar length in the
  // placing below.
  const float hold = scrolledWithinRange() > scrollRange() / 2 ? 1 : 0;
  const float squash = 1 - pastEnd() / lengthOf(size());
  bar_->setAnchor(isVertical() ? Vec2{0.5f, 1 - hold} : Vec2{hold, 0.5f});
  bar_->setScale(isVertical() ? Scale{1, squash} : Scale{squash, 1});
  placeAlong(*bar_, scrolledWithinRange() * barRatio_ + hold * lengthOf(bar_->size()));
}

void ScrollView::fadeScrollBar() {
  if (bar_) bar_->run(fadeOut(1));
}

}  // namespace clinic
