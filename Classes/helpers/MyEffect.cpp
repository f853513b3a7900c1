/*
 * Runs a chain of scale steps on a node. Actions already running are not stopped, so the caller
 * must settle a node that is still wobbling.
 */
#include "helpers/MyEffect.h"

namespace clinic::MyEffect {
namespace {

constexpr Scale kWide{1.2f, 1};
constexpr Scale kTall{1, 1.2f};

}  // namespace

// Takes five steps after the wait, two of them for the jump: 0.5 seconds at a step of 0.1.
void BouncingJelly(Node& sprite, float step, float wait) {
  sprite.run(sequence(delay(wait), scaleThrough(step, {{1.2f, 0.9f}, {0.85f, 1}}), jumpBy(2 * step, {}, 25, 1),
                      scaleTo(step, 1)));
}

void SmartJelly(Node& sprite, float springSeconds, float squashSeconds) {
  sprite.run(sequence(scaleTo(squashSeconds, {1, 0.4f}), scaleTo(springSeconds, 1, Ease::BackOut)));
}

void SimpleJelly(Node& sprite, float step) { sprite.run(scaleThrough(step, {kWide, kTall, kWide, kTall, 1})); }

void ShakingJelly(Node& sprite, float step) { sprite.run(scaleThrough(step, {1.2f, kTall, kWide, kTall, 1})); }

}  // namespace clinic::MyEffect
