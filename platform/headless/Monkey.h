// A small child's hands: taps, drags and scrubbing aimed mostly at things on the screen, with second fingers, back
// keys, trips to the background and lost GL contexts in between. It draws as it plays, every few frames.
#pragma once

#include "headless/Player.h"

namespace clinic {

class Monkey {
 public:
  /// What it draws reaches every upload, decoding and restore at any size, so it is drawn small: filling a phone's
  /// pixels without a GPU would take the most of its time.
  static constexpr Size kSurface{192, 256};

  Monkey(Player& player, std::uint32_t seed);
  ~Monkey() { player_.aroundUpdate = nullptr; }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  /// An event is a finger going down, one stroke of it, its lifting, or one of the mishaps.
  void play(long events);
  /// Lets go of everything and presses the back key, patiently. False if that never leads out of a level.
  bool findsTheWayOut();

 private:
  void useFinger(int finger);
  void mishap();
  void scrub(int finger);
  void lift(int finger);

  Vec2 aim();
  Vec2 pointOn(const Sprite& sprite);
  bool chance(float share) { return between(0, 1) < share; }
  float between(float low, float high) { return mix(low, high, static_cast<float>(random_() % 10000) / 10000); }

  Player& player_;
  std::mt19937 random_;
  std::array<Vec2, 3> fingers_;
  long frames_ = 0;
};

}  // namespace clinic
