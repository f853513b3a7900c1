// The popup that mends Brumo's key: five keys, each to be dragged onto its own shadow on a key ring.
// The level hands it the touches while it is open.
#pragma once

#include "treatments/Ward.h"

namespace clinic {

class KeyPuzzle : public Layer {
 public:
  /// Keys count from 1.
  KeyPuzzle(Ward& ward, Sprite& backdrop, std::function<void(int key)> onKeyPlaced, std::function<void()> onSolved);

  bool isOpen() const { return open_; }
  void open();
  /// Gives up: the next opening starts from the beginning.
  void close();

  void press(Vec2 touch);
  void drag(Vec2 touch);
  void release();

 private:
  struct Slot;
  struct Key {
    int number;
    const Slot* slot;
    Sprite* shadow;
    Sprite* key;
    Sprite* thumbnail;
    bool placed = false;
  };

  /// From degrees counter-clockwise of the x axis to degrees counter-clockwise of straight up.
  static float changingAngleAccordingToCoordinateSystem(float degrees);
  void hang(Key& key);
  void solve();

  Ward& ward_;
  Sprite& backdrop_;
  std::function<void(int)> onKeyPlaced_;
  std::function<void()> onSolved_;
  Sprite* closeButton_ = nullptr;
  Sprite* hand_ = nullptr;
  std::vector<Key> keys_;
  Key* carried_ = nullptr;
  bool open_ = false;
};

}  // namespace clinic
