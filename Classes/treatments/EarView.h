// A full-screen look into the patient's ear: a board with a close button over the dimmed level.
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
  bool isOpen() const { return open_; }
  bool closeButtonHolds(Vec2 point) const { return closeButton_->box().contains(point); }

  void open(float seconds);
  /// Throws the progress away. Nothing unless it is open.
  void close(Exit exit);

 protected:
  EarView(Ward& ward, int z, const std::string& board, Vec2 boardPlace, Vec2 closeButtonPlace);

  virtual void reset() = 0;
  /// Goes as it is, which is how a finished treatment ends.
  void shrink(Exit exit);
  bool isFullSize() const { return layer_->scale() == 1; }

  Layer* layer_;

 private:
  Sprite* closeButton_ = nullptr;
  bool open_ = false;
};

}  // namespace clinic
