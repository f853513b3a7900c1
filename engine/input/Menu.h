// Buttons. A touch that begins on an item of an enabled, visible menu belongs to that menu until it ends, and no
// layer hears of it. The item acts when the finger lifts on it.
#pragma once

#include <functional>

#include "scene/Sprite.h"

namespace engine {

class MenuItem : public Sprite {
 public:
  MenuItem(const std::string& picture, std::function<void()> callback)
      : Sprite(picture), callback_(std::move(callback)) {}

  void activate() const { callback_(); }

 private:
  std::function<void()> callback_;
};

class Menu : public Node {
 public:
  MenuItem* addItem(const std::string& picture, std::function<void()> callback, const Placement& placement = {}) {
    return add<MenuItem>(placement, picture, std::move(callback));
  }

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

  /// The item that a touch at this point of the window would press.
  MenuItem* itemAt(Vec2 location);

 private:
  bool touchEnabled_ = true;
};

}  // namespace engine
