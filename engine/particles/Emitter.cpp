/*
 * Turns a property list into an emitter by building key names from a base and a suffix. Small
 * helpers read ranges, points and colours, and the particle count is settled first because the
 * emission rate may depend on it.
 */
#include "particles/Emitter.h"

#include <algorithm>

namespace engine {

Emitter Emitter::from(const Plist& plist) {
  constexpr float kMostParticles = 2000;
  // The spread is looked up under the same key with a suffix, such as speed and speedVariance. For
  // colours the channel comes last, as in startColorVarianceRed.
  const auto range = [&](const std::string& key) { return Range{plist.number(key), plist.number(key + "Variance")}; };
  const auto point = [&](const std::string& key) { return Vec2{plist.number(key + "x"), plist.number(key + "y")}; };
  const auto color = [&](const std::string& key) {
    const auto channel = [&](const char* name) {
      return Range{plist.number(key + name, 1), plist.number(key + "Variance" + name)};
    };
    return ColorRange{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
  };

  // Clamped while still a float, since converting a negative one to an unsigned size is undefined.
  const float count = std::clamp(plist.number("maxParticles"), 0.f, kMostParticles);
  const Range life = range("particleLifespan");
  // The initialisers must keep the order in which Emitter declares its fields.
  return {.maxParticles = static_cast<std::size_t>(count),
          .duration = plist.number("duration"),
          .rate = plist.number("emissionRate", count / std::max(life.middle, 0.01f)),
          .life = life,
          .position = point("sourcePosition"),
          .positionVariance = point("sourcePositionVariance"),
          .angle = range("angle"),
          .speed = range("speed"),
          .gravity = point("gravity"),
          .radialAcceleration = range("radialAcceleration"),
          .tangentialAcceleration = range("tangentialAcceleration"),
          .startSize = range("startParticleSize"),
          .finishSize = range("finishParticleSize"),
          .startRotation = range("rotationStart"),
          .finishRotation = range("rotationEnd"),
          .startColor = color("startColor"),
          .finishColor = color("finishColor"),
          .additive = plist.number("additive") != 0,
          .texture = plist.text("textureFileName")};
}

}  // namespace engine
