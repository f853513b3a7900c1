// The root of what is on screen, and the scene that leads from one to the next.
#pragma once

#include <string>

#include "scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  explicit Scene(std::string name);

  /// A scene that holds one new layer.
  template <class L>
  static Ref<Scene> of(std::string name) {
    auto scene = make<Scene>(std::move(name));
    scene->add<L>();
    return scene;
  }

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

/// While it lasts both scenes run, neither gets input, and its own children are drawn over them.
class Transition : public Scene {
 public:
  const Ref<Scene>& incoming() const { return incoming_; }
  bool isFinished() const { return finished_; }

 protected:
  /// The incoming scene starts out hidden.
  explicit Transition(Ref<Scene> incoming);

  void hideOutgoingShowIncoming();
  void finish() { finished_ = true; }

 private:
  Ref<Scene> incoming_;
  bool finished_ = false;
};

}  // namespace engine
