// A look into the patient's mouth that grows over the level, with a small game on it and a close button.
// The level hands it the touches while it is showing.
#pragma once

#include "treatments/Ward.h"

namespace clinic {

class CloseUp : public Layer {
 public:
  /// Any of them may be empty.
  struct Hooks {
    std::function<void()> onShown;
    std::function<void()> onHidden;
    std::function<void()> onWon;
    /// By the close button or `close`.
    std::function<void()> onClosed;
  };

  /// It counts as open from now on, and grows after `wait`.
  void openAfter(float wait);
  /// From openAfter until it is won or closed.
  bool isOpen() const { return open_; }
  /// Also while it grows and shrinks.
  bool isShowing() const { return scale().x > 0; }

  /// What the close button does: it shrinks, and the game is set up anew.
  void close();
  /// It shrinks, or does not grow after all, and the game stays as it is.
  void dismiss();

  /// The point is in the level's coordinates.
  void press(Vec2 point);

 protected:
  static constexpr int kPieceZ = 5;

  struct Values {
    const char* board;
    Vec2 closeButtonPlace;
    /// Over the board; with the board's z, the game's pieces pass over it.
    int closeButtonZ = 50;
    /// Said as it grows.
    const char* request;
    /// From a close until the game is set up anew, and from a win until it shrinks.
    float pause;
  };

  CloseUp(Ward& ward, const Values& values, Hooks hooks);

  /// True if the game has used the touch. The point is in the layer's own coordinates.
  virtual bool play(Vec2 point) = 0;
  virtual void reset() = 0;
  virtual void grow();
  virtual void shrink();
  void win();
  std::optional<Vec2> fromLevel(Vec2 point) const { return toLocal(ward_.toWorld(point)); }

  Ward& ward_;

 private:
  Values values_;
  Hooks hooks_;
  Sprite* closeButton_ = nullptr;
  bool open_ = false;
};

}  // namespace clinic
