// The recipe of a particle system, as a plist file gives it.
#pragma once

#include <array>
#include <string>

#include "core/Geometry.h"
#include "storage/Plist.h"

namespace engine {

struct Emitter {
  /// Each particle draws its own value, up to `variance` either side of the middle.
  struct Range {
    float middle = 0;
    float variance = 0;
  };
  using ColorRange = std::array<Range, 4>;

  static Emitter from(const Plist& plist);

  std::size_t maxParticles = 0;
  /// How long it emits; negative for ever.
  float duration = 0;
  /// Particles a second.
  float rate = 0;
  Range life;
  Vec2 position;
  Vec2 positionVariance;
  /// Counter-clockwise from the x axis.
  Range angle;
  Range speed;
  Vec2 gravity;
  Range radialAcceleration;
  Range tangentialAcceleration;
  Range startSize, finishSize;
  Range startRotation, finishRotation;
  ColorRange startColor, finishColor;
  bool additive = false;
  std::string texture;
};

}  // namespace engine
