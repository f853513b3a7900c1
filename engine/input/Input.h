// Collects the host's touches and back keys and hands them to the scene once a frame.
#pragma once

#include <functional>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace engine {

class Menu;
class Node;

/// Its points are in window coordinates.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previous;
  Vec2 start;
  /// A move event holds every finger that is down, the earliest first. This is false for those that rested.
  bool changed = true;
};

using Touches = std::vector<Touch>;

class Input {
 public:
  enum class Phase { Began, Moved, Ended, Cancelled };

  /// Rubbing counts move events, so a finger's moves between two frames become one, however fast the device reports.
  void touch(Phase phase, int finger, Vec2 location);
  void backKey();
  /// Takes every finger off the screen, and ignores the host until it is resumed.
  void suspend();
  void resume() { suspended_ = false; }

  /// A finger that is down, also one whose beginning a layer has missed; null for any other.
  const Touch* finger(int id) const;
  /// The fingers that are down and not held by a menu.
  Touches fingers() const;

  /// `audience` gives the root of the nodes that get the next event, or null while nobody does.
  void dispatch(const std::function<Node*()>& audience);

 private:
  struct Event {
    /// Nothing for the back key.
    std::optional<Phase> phase;
    Touches touches;
  };
  struct Finger {
    Touch touch;
    /// Set if a menu took the touch.
    std::optional<Weak<Menu>> menu;
  };

  void begin(const Touch& touch, Node* root);
  void move(const Touches& moves, Node* root);
  void end(const Touch& touch, bool cancelled, Node* root);
  std::vector<Finger>::iterator find(int id);

  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  bool suspended_ = false;
};

}  // namespace engine
