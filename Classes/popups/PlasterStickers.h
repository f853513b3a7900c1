// The stickers on the plaster. One finger moves a sticker; two scale and turn it for as long as it is held.
#pragma once

#include "app/Game.h"

namespace clinic {

class PlasterStickers : public Node {
 public:
  /// A new sticker flies from its button onto the plaster.
  void addSticker(int number, Vec2 from);
  void removeAll();

  /// Takes hold of the topmost sticker at the point, if there is one.
  void pickAt(Vec2 point);
  void follow(const Touches& touches);
  /// The held sticker stays where it is, upright and at its own size, on top of the others.
  void letGo();

 private:
  void drag(const Touch& touch);
  void pinch(const Touches& touches);

  Sprite* held_ = nullptr;
  /// One for all stickers: a turn goes on from where the last one ended.
  float turned_ = 0;
};

}  // namespace clinic
