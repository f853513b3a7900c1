// A row or a column of cells behind a window. It follows a drag, coasts after a flick, springs back from its ends
// and reports a tap on a cell. Its position is the centre of the window.
#pragma once

#include "app/Game.h"

namespace clinic {

class ScrollView : public Layer {
 public:
  enum class Direction { Horizontal, Vertical };

  explicit ScrollView(Direction direction);

  /// It may remove the view.
  std::function<void(Node& cell)> onTap;

  void setViewSize(Size size);
  void addCell(const Ref<Node>& cell);
  void removeCell(Node& cell);
  void removeAllCells();
  const std::vector<Ref<Node>>& getAllCells() const { return container_->children(); }
  Vec2 getContentOffset() const { return container_->position(); }
  void setContentOffset(Vec2 offset) { container_->setPosition(offset); }

  Rect box() const override;
  void visit(Renderer& renderer, const Affine& parentToWorld) override;

  void onTouchesBegan(const Touches& touches) override;
  void onTouchesMoved(const Touches& touches) override;
  void onTouchesEnded(const Touches& touches) override;

 private:
  bool isVertical() const { return direction_ == Direction::Vertical; }
  float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
  /// How far a movement of the content brings later cells into view: it is upwards or leftwards.
  float advanceOf(Vec2 movement) const { return isVertical() ? movement.y : -movement.x; }
  /// Moves a node along the axis to that distance from the window's top or left edge.
  void placeAlong(Node& node, float distance) const;

  /// From 0 to `scrollRange()`, unless the content is pulled past an end.
  float scrolled() const { return advanceOf(getContentOffset()); }
  float scrollRange() const { return std::max(0.f, contentLength_ - lengthOf(size())); }
  float scrolledWithinRange() const { return std::clamp(scrolled(), 0.f, scrollRange()); }
  float pastEnd() const { return std::abs(scrolled() - scrolledWithinRange()); }
  void scrollTo(float distance);
  /// How far past an end the drag takes the content to be, which damps it.
  float dragOvershoot() const;

  void reArrange();
  void update();
  void coast();
  void easing(float target);
  void touchCheck(Vec2 location);

  void makeScrollBar();
  void placeScrollBar();
  void fadeScrollBar();

  Direction direction_;
  Node* container_;
  float contentLength_ = 0;

  /// The finger that drags.
  std::optional<int> finger_;
  /// Points a frame: the drag's last move, then what is left of it.
  float momentum_ = 0;
  /// The latest pull past an end. It damps the rest of that drag.
  float overshoot_ = 0;

  NineSlice* bar_ = nullptr;
  float barRatio_ = 0;
};

}  // namespace clinic
