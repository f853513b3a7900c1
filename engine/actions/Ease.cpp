/*
 * Turns even progress into curved progress, with one formula for each ease. The ends are handled
 * before a formula is chosen, so the helpers need not hit them exactly.
 */
#include "actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Overshoots by a tenth.
constexpr float kBackPull = 1.70158f;

float backIn(float t, float pull) { return t * t * ((pull + 1) * t - pull); }

/// A fall and three hops, each a quarter as high as the one before.
float bounceOut(float t) {
  // The fall is 1 wide and the hops 1, 0.5 and 0.25, which makes 2.75.
  const float x = t * 2.75f;
  const auto hop = [x](float middle, float halfWidth) {
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
  };
  if (x < 1) return x * x;
  if (x < 2) return hop(1.5f, 0.5f);
  return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float elasticOut(float t) {
  constexpr float kPeriod = 0.3f;
  // At 1 this would give about 1.0005, which `eased` avoids by returning early.
  return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / kPeriod);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0 || t >= 1) return t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::Out: return 1 - (1 - t) * (1 - t);
    case Ease::BackIn: return backIn(t, kBackPull);
    case Ease::BackOut: return 1 - backIn(1 - t, kBackPull);
    case Ease::BackInOut:
      // Each half is scaled down to half its height, so the stronger pull is needed to overshoot
      // by a tenth again.
      return t < 0.5f ? backIn(2 * t, kBackPull * 1.525f) / 2 : 1 - backIn(2 - 2 * t, kBackPull * 1.525f) / 2;
    case Ease::ElasticOut: return elasticOut(t);
    case Ease::BounceOut: return bounceOut(t);
  }
  return t;
}

}  // namespace engine
