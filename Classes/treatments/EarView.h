// A full-screen look into the patient's ear: a board with a close button over the dimmed level. It can be closed and
// opened again until its treatment is finished.
#pragma once

#include "treatments/Ward.h"

namespace clinic {

class EarView {
 public:
  /// How the view shrinks away.
  struct Exit {
    float wait = 0;
    float seconds = 0;
  };

  virtual ~EarView() = default;

  /// From the moment that it starts to grow until it starts to go.
  bool isOpen() const { return state_ == State::Open; }
  bool isFinished() const { return state_ == State::Finished; }
  /// The button keeps its place while the view is closed.
  bool closeButtonHolds(Vec2 point) const { return closeButton_->box().contains(point); }

  void open(float seconds);
  /// Throws the progress away. Nothing unless it is open.
  void close(Exit exit);

 protected:
  EarView(Ward& ward, int z, const std::string& board, Vec2 boardPlace, Vec2 closeButtonPlace);

  virtual void reset() = 0;
  void finish(Exit exit);
  bool isFullSize() const { return layer_->scale() == 1; }

  Layer* layer_;

 private:
  enum class State { Closed, Open, Finished };

  void shrink(Exit exit);

  Sprite* closeButton_ = nullptr;
  State state_ = State::Closed;
};

}  // namespace clinic
