// Lets the player pan a node with one finger and zoom it with two, never so far that it uncovers the window.
// The controller is an invisible layer whose touch is off at first; it moves the node, not itself.
#pragma once

#include "app/Game.h"

namespace clinic {

class ZoomController : public Layer {
 public:
  /// The node is placed by its corner, as a layer is, and must last as long as the controller.
  static Ref<ZoomController> controllerWithNode(Node& node) { return make<ZoomController>(node); }
  explicit ZoomController(Node& node);

  /// The largest and the smallest scale that a pinch may reach.
  float zoomInLimit = 1;
  float zoomOutLimit = 0.5f;
  /// Whether a pinch also pulls the pinched point towards the window's centre.
  bool centreOnPinch = true;

  /// The part of the node that must cover the window; all of it at first.
  Rect getBoundingRect() const { return bounds_; }
  void setBoundingRect(const Rect& bounds) { bounds_ = bounds; }
  Rect getWindowRect() const { return window_; }
  void setWindowRect(const Rect& window) { window_ = window; }
  /// The smallest scale at which the node still covers the window.
  float getOptimalZoomOutLimit() const;

  /// The nearest position at which the node covers the window.
  Vec2 boundPos(Vec2 position) const;
  void updatePosition(Vec2 position) { node_.setPosition(boundPos(position)); }

  /// Moves a point of the node the share `damping` of its way to the window's centre.
  void centerOnPoint(Vec2 point, float damping = 1) { node_.setPosition(centredPosition(point, damping)); }
  /// The whole way in `seconds`, slowing down the more sharply the higher `rate` is.
  void centerOnPoint(Vec2 point, float seconds, float rate);

  void zoomOnPoint(Vec2 point, float seconds, float scale);
  void zoomInOnPoint(Vec2 point, float seconds) { zoomOnPoint(point, seconds, zoomInLimit); }
  void zoomOutOnPoint(Vec2 point, float seconds) { zoomOnPoint(point, seconds, zoomOutLimit); }
  /// Zooms to the limit that is further away.
  void handleDoubleTapAt(Vec2 point);

  void setTouchEnabled(bool enabled) override;
  /// Touches come in the order of the scene graph, so the priority makes no difference.
  void enableWithTouchPriority(int /*priority*/, bool /*swallowsTouches*/) { setTouchEnabled(true); }
  void disable() { setTouchEnabled(false); }

  void onTouchesBegan(const Touches& touches) override;
  void onTouchesMoved(const Touches& touches) override;
  void onTouchesEnded(const Touches& touches) override;

 private:
  void beginScroll(const Touch& finger);
  void moveScroll(const Touch& finger);
  void beginZoom();
  void moveZoom();
  bool isPinching() const { return fingers_.size() >= 2; }
  float fingerDistance() const { return (fingers_[0].location - fingers_[1].location).length(); }
  Vec2 centredPosition(Vec2 point, float damping) const;

  Node& node_;
  Rect bounds_;
  Rect window_;
  /// Those that came down while touch was on, the earliest first.
  Touches fingers_;
  /// The point of the node that was grabbed.
  Vec2 anchorPoint_;
  float startDistance_ = 0;
  float startScale_ = 0;
};

/// An action that scales a controller's node and brings one of its points to the window's centre meanwhile.
class ZoomControllerScale : public CopyableStep<ZoomControllerScale, TimedStep> {
 public:
  static Action actionWithDuration(float seconds, float scale, ZoomController& controller, Vec2 point) {
    return ZoomControllerScale(seconds, scale, controller, point);
  }

 private:
  ZoomControllerScale(float seconds, float scale, ZoomController& controller, Vec2 point)
      : CopyableStep(seconds), to_(scale), controller_(weak(&controller)), point_(point) {}

  void begin(Node& target) override { from_ = target.scale().x; }
  void apply(Node& target, float progress) override;

  float from_ = 1;
  float to_;
  Weak<ZoomController> controller_;
  Vec2 point_;
};

}  // namespace clinic
