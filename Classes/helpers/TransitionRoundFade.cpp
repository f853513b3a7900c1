/*
 * Hides a scene change behind a picture that shrinks from 17 times its size to 1, swaps the scenes
 * at that moment, then grows back and ends the transition.
 */
#include "helpers/TransitionRoundFade.h"

namespace clinic {
namespace {

constexpr const char* kIris = "iris.png";

}  // namespace

void keepIrisReady() { textures().keep(kIris); }

TransitionRoundFade::TransitionRoundFade(float seconds, Ref<Scene> scene) : Transition(std::move(scene)) {
  constexpr float kWideOpen = 17;
  Sprite* iris = addSprite(kIris, {.at = kCentre, .z = 2, .scale = kWideOpen});
  // With 1.5 s each half lasts 0.75 s.
  iris->run(sequence(scaleTo(seconds / 2, 1), call([this] { hideOutgoingShowIncoming(); }),
                     scaleTo(seconds / 2, kWideOpen), call([this] { finish(); })));
}

void irisTo(Ref<Scene> scene, float seconds) {
  director().replaceScene(make<TransitionRoundFade>(seconds, std::move(scene)));
}

}  // namespace clinic
