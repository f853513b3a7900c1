/*
 * Turns touches into the position and scale of another node. The fingers that are down are kept in
 * order: the first one alone scrolls, and the first two together zoom. Scrolling and centring pass
 * their target through boundPos, which depends on the current scale, so the scale has to be set
 * before the position. Double taps and timed zooms run as actions on the node and use the same
 * centring on each frame.
 */
#include "widgets/ZoomController.h"

#include <algorithm>
#include <cmath>

namespace clinic {
namespace {

/// Scale change per unit of finger distance.
constexpr float kZoomRate = 0.002f;
constexpr float kPinchDamping = 0.9f;
// In units of finger distance; a smaller change since the pinch began does nothing.
constexpr float kPinchThreshold = 3;
/// The share of a scroll or of a re-centring that one event applies.
constexpr float kScrollDamping = 0.4f;
constexpr float kDoubleTapSeconds = 0.2f;

/// Unlike std::clamp it allows `low` above `high`: a node smaller than the window has such bounds.
float limited(float value, float low, float high) { return value > high ? high : std::max(value, low); }

}  // namespace

ZoomController::ZoomController(Node& node)
    : node_(node), bounds_(Rect::at({}, node.size())), window_(Rect::at({}, director().windowSize())) {}

// The larger ratio wins, so that both sides are covered: a window of 1000 by 800 over bounds of
// 2000 by 1000 gives 0.8, not 0.5. A side of zero counts as 1 to avoid the division.
float ZoomController::getOptimalZoomOutLimit() const {
  const auto toCover = [](float window, float bounds) { return bounds == 0 ? 1 : window / bounds; };
  return std::max(toCover(window_.width, bounds_.width), toCover(window_.height, bounds_.height));
}

Vec2 ZoomController::boundPos(Vec2 position) const {
  const float scale = node_.scale().x;
  // Scaling happens about the anchor, which shifts the node's corner: at scale 0.8 a node 1000
  // wide with its anchor at 0.5 starts 100 further right.
  const Vec2 offset = Vec2{node_.size().width * node_.anchor().x, node_.size().height * node_.anchor().y} * (1 - scale);
  const Vec2 high = bounds_.origin() * scale + window_.origin() - offset;
  const Vec2 low = Vec2{window_.right(), window_.top()} - Vec2{bounds_.right(), bounds_.top()} * scale - offset;
  return {limited(position.x, low.x, high.x), limited(position.y, low.y, high.y)};
}

Vec2 ZoomController::centredPosition(Vec2 point, float damping) const {
  // If there is no local point, the difference is zero and the node is only brought within its
  // bounds.
  const Vec2 centre = node_.toLocal(window_.centre()).value_or(point);
  return boundPos(node_.position() + (centre - point) * damping);
}

void ZoomController::centerOnPoint(Vec2 point, float seconds, float rate) {
  // Start and target are fixed now, not when the action first runs. With a rate of 2, a quarter of
  // the time already covers half of the way.
  const auto glide = [&node = node_, from = node_.position(), to = centredPosition(point, 1), rate](float progress) {
    node.setPosition(mix(from, to, std::pow(progress, 1 / rate)));
  };
  node_.run(tween(seconds, glide));
}

void ZoomController::zoomOnPoint(Vec2 point, float seconds, float scale) {
  node_.run(ZoomControllerScale::actionWithDuration(seconds, scale, *this, point));
}

void ZoomController::handleDoubleTapAt(Vec2 point) {
  // With limits of 0.5 and 1 the middle is 0.75: a scale of 0.7 zooms in, 0.75 or more zooms out.
  const bool isZoomedOut = node_.scale().x < (zoomInLimit + zoomOutLimit) / 2;
  zoomOnPoint(point, kDoubleTapSeconds, isZoomedOut ? zoomInLimit : zoomOutLimit);
}

// With touch off the fingers lift unheard, and one that stayed on the list would turn the next drag into a pinch.
void ZoomController::setTouchEnabled(bool enabled) {
  Layer::setTouchEnabled(enabled);
  if (!enabled) fingers_.clear();
}

void ZoomController::onTouchesBegan(const Touches& touches) {
  fingers_.insert(fingers_.end(), touches.begin(), touches.end());
  // A further finger also comes through here and restarts the measurement from the current scale,
  // so the zoom doesn't jump.
  if (isPinching()) beginZoom();
  beginScroll(fingers_.front());
}

void ZoomController::onTouchesMoved(const Touches& touches) {
  for (const Touch& touch : touches) {
    // A finger that came down while touch was off isn't on the list and is ignored.
    if (const auto finger = std::ranges::find(fingers_, touch.id, &Touch::id); finger != fingers_.end())
      *finger = touch;
  }
  if (isPinching()) {
    moveZoom();
  } else if (!fingers_.empty()) {
    moveScroll(fingers_.front());
  }
}

void ZoomController::onTouchesEnded(const Touches& touches) {
  if (isPinching()) beginScroll(fingers_[1]);
  for (const Touch& touch : touches)
    std::erase_if(fingers_, [&](const Touch& finger) { return finger.id == touch.id; });
}

void ZoomController::beginScroll(const Touch& finger) {
  anchorPoint_ = node_.toLocal(finger.location).value_or(Vec2{});
}

void ZoomController::moveScroll(const Touch& finger) {
  const Vec2 point = node_.toLocal(finger.location).value_or(anchorPoint_);
  // The distance is in the node's units, hence the scale. Only a share is applied, and the next
  // event measures what is left, so the node trails the finger.
  updatePosition(node_.position() + (point - anchorPoint_) * kScrollDamping * node_.scale().x);
}

void ZoomController::beginZoom() {
  startDistance_ = fingerDistance();
  startScale_ = node_.scale().x;
}

void ZoomController::moveZoom() {
  const float spread = fingerDistance() - startDistance_;
  if (std::abs(spread) < kPinchThreshold) return;

  // Reckoned from the start of the pinch, so errors don't add up: from 0.5, a spread of 100 gives
  // 0.5 + 100 * 0.002 * 0.9 = 0.68.
  node_.setScale(limited(startScale_ + spread * kZoomRate * kPinchDamping, zoomOutLimit, zoomInLimit));
  // Even a share of 0 is needed, as it brings the node back within the bounds of its new scale.
  centerOnPoint(anchorPoint_, centreOnPinch ? kScrollDamping : 0);
}

void ZoomControllerScale::apply(Node& target, float progress) {
  target.setScale(mix(from_, to_, progress));
  // The last frame goes the whole way, since shares alone would stop short. If the controller is
  // gone, the scaling goes on without centring.
  if (const auto controller = controller_.lock()) controller->centerOnPoint(point_, progress < 1 ? kScrollDamping : 1);
}

}  // namespace clinic
