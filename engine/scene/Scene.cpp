/*
 * Fits scenes to the window and lets a transition swap two of them by visibility alone.
 */
#include "scene/Scene.h"

#include "core/Director.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {
  setSize(director().windowSize());
  setAnchor({0.5f, 0.5f});
  placeByCorner();
}

// The scene must not be null. It is hidden through the member, as the argument has been moved
// from.
Transition::Transition(Ref<Scene> incoming) : Scene("transition"), incoming_(std::move(incoming)) { incoming_->hide(); }

void Transition::hideOutgoingShowIncoming() {
  if (Scene* outgoing = director().runningScene()) outgoing->hide();
  incoming_->show();
}

}  // namespace engine
