// A node as large as the window that can take touches and the back key. It is placed by its lower-left corner;
// its anchor, the centre at first, is only the point that it scales and turns about.
#pragma once

#include "input/Input.h"
#include "scene/Node.h"

namespace engine {

/// What a node inherits to get touches. With touch on it gets every event that no menu has taken, wherever the
/// touch is and whether or not it saw it begin. Parents get an event before their children.
class TouchListener {
 public:
  virtual ~TouchListener() = default;

  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  virtual void onTouchesBegan(const Touches& /*touches*/) {}
  virtual void onTouchesMoved(const Touches& /*touches*/) {}
  virtual void onTouchesEnded(const Touches& /*touches*/) {}
  virtual void onTouchesCancelled(const Touches& touches) { onTouchesEnded(touches); }

 private:
  bool touchEnabled_ = false;
};

class Layer : public Node, public TouchListener {
 public:
  Layer();

  bool isKeypadEnabled() const { return keypadEnabled_; }
  void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
  virtual void keyBackClicked() {}

  /// Unless overridden, these follow one finger through touchBegan, touchMoved and touchEnded. When a second
  /// finger comes down it takes over, and the first one's drag ends there, so that no drag is left hanging.
  void onTouchesBegan(const Touches& touches) override;
  void onTouchesMoved(const Touches& touches) override;
  void onTouchesEnded(const Touches& touches) override;

 protected:
  /// The point is in the layer's own coordinates. A layer at scale 0 has none and gets no call.
  virtual void touchBegan(Vec2 /*point*/) {}
  virtual void touchMoved(Vec2 /*point*/) {}
  virtual void touchEnded(Vec2 /*point*/) {}

 private:
  /// The touch to hand on, if the event has one.
  const Touch* followedIn(const Touches& touches) const;

  bool keypadEnabled_ = false;
  std::optional<int> followedFinger_;
};

}  // namespace engine
