/*
 * Queues the host's events and plays them back in order at dispatch, keeping a list of the fingers
 * that are down. A beginning either binds a finger to the menu with an item under it or leaves it
 * free, and that choice steers its later events. Free fingers reach the touch listeners through a
 * walk of the node tree, while a bound one can only activate a menu item when it lifts. Suspending
 * replaces the queue with cancellations.
 */
#include "input/Input.h"

#include <algorithm>
#include <utility>

#include "input/Menu.h"
#include "scene/Layer.h"

namespace engine {
namespace {

/// Every T below `root`, parents first. Removed nodes last until the frame ends, so the pointers stay good.
template <class T>
std::vector<std::pair<Node*, T*>> collect(Node* root) {
  std::vector<std::pair<Node*, T*>> found;
  const auto walk = [&found](const auto& self, Node& node) -> void {
    // The cast starts from the node's dynamic type, so T may be an interface that doesn't derive
    // from Node. That is why the node is stored beside it.
    if (auto* match = dynamic_cast<T*>(&node)) found.emplace_back(&node, match);
    for (const Ref<Node>& child : node.children()) self(self, *child);
  };
  if (root) walk(walk, *root);
  return found;
}

/// Only those hear of an event that listened when it came and still do when it is their turn.
template <class T, class Notify>
void tell(Node* root, bool (T::*listens)() const, Notify notify) {
  // The walk is over before the first listener is called, because a handler may change the child
  // lists it goes through.
  auto listeners = collect<T>(root);
  std::erase_if(listeners, [&](const auto& entry) { return !(entry.second->*listens)(); });
  for (const auto& [node, listener] : listeners) {
    if (node->isOnStage() && (listener->*listens)()) notify(*listener);
  }
}

void tellTouches(Node* root, void (TouchListener::*handler)(const Touches&), const Touches& touches) {
  tell(root, &TouchListener::isTouchEnabled, [&](TouchListener& listener) { (listener.*handler)(touches); });
}

}  // namespace

void Input::touch(Phase phase, int finger, Vec2 location) {
  if (suspended_ || !std::isfinite(location.x) || !std::isfinite(location.y)) return;
  const Touch touch{finger, location, location, location};
  // Only neighbouring moves are merged. A beginning or an end between two moves keeps them apart,
  // so the order of events survives.
  if (phase != Phase::Moved || queue_.empty() || queue_.back().phase != Phase::Moved) {
    queue_.push_back({phase, {touch}});
    return;
  }
  Touches& moves = queue_.back().touches;
  // The latest place wins: finger 1 to 10, finger 2 to 5 and finger 1 to 12 leave one event with 2
  // at 5 and 1 at 12.
  std::erase_if(moves, [finger](const Touch& move) { return move.id == finger; });
  moves.push_back(touch);
}

void Input::backKey() {
  if (!suspended_) queue_.push_back({});
}

void Input::suspend() {
  suspended_ = true;
  queue_.clear();
  // The fingers stay listed until dispatch handles these cancellations. Beginnings still in the
  // queue are dropped with it, so they need none.
  for (const Finger& finger : fingers_) queue_.push_back({Phase::Cancelled, {finger.touch}});
}

const Touch* Input::finger(int id) const {
  for (const Finger& finger : fingers_) {
    if (finger.touch.id == id && !finger.menu) return &finger.touch;
  }
  return nullptr;
}

Touches Input::fingers() const {
  Touches touches;
  for (const Finger& finger : fingers_) {
    if (!finger.menu) touches.push_back(finger.touch);
  }
  return touches;
}

std::vector<Input::Finger>::iterator Input::find(int id) {
  return std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& finger) { return finger.touch.id == id; });
}

void Input::dispatch(const std::function<Node*()>& audience) {
  // The queue is emptied first, so what a handler adds waits for the next dispatch and can't
  // disturb this loop. The audience is asked for anew at each event, as the one before may have
  // changed it.
  for (const Event& event : std::exchange(queue_, {})) {
    if (!event.phase) {
      tell(audience(), &Layer::isKeypadEnabled, [](Layer& layer) { layer.keyBackClicked(); });
    } else if (event.phase == Phase::Began) {
      // If the host lost this finger's last end, that drag ends where it was.
      if (const auto lost = find(event.touches.front().id); lost != fingers_.end())
        end(Touch(lost->touch), true, audience());
      begin(event.touches.front(), audience());
    } else if (event.phase == Phase::Moved) {
      move(event.touches, audience());
    } else {
      end(event.touches.front(), event.phase == Phase::Cancelled, audience());
    }
  }
}

void Input::begin(const Touch& touch, Node* root) {
  const auto menus = collect<Menu>(root);
  // Goes backwards, so a menu later in the tree gets the touch before an earlier one that it
  // overlaps.
  for (auto entry = menus.rbegin(); entry != menus.rend(); ++entry) {
    if (!entry->second->itemAt(touch.location)) continue;
    fingers_.push_back({touch, weak(entry->second)});
    return;
  }
  // Without a root there are no menus and no listeners, but the finger is still recorded and can
  // be asked for.
  fingers_.push_back({touch, std::nullopt});
  tellTouches(root, &TouchListener::onTouchesBegan, {touch});
}

void Input::move(const Touches& moves, Node* root) {
  bool anyFreeFingerMoved = false;
  for (Finger& finger : fingers_) {
    Touch& touch = finger.touch;
    const auto move =
        std::find_if(moves.begin(), moves.end(), [&](const Touch& other) { return other.id == touch.id; });
    // Done for resting fingers too, so that their previous and current places agree. Moves of
    // fingers that aren't listed have no effect.
    touch.previous = touch.location;
    touch.changed = move != moves.end();
    if (touch.changed) touch.location = move->location;
    anyFreeFingerMoved |= touch.changed && !finger.menu;
  }
  if (anyFreeFingerMoved) tellTouches(root, &TouchListener::onTouchesMoved, fingers());
}

// The touch must not refer into the list of fingers, since the erasing below would pull it away;
// dispatch passes a copy for that reason.
void Input::end(const Touch& touch, bool cancelled, Node* root) {
  const auto found = find(touch.id);
  if (found == fingers_.end()) return;
  const Finger finger = *found;
  // Erased before anyone is told, so a handler that asks for the fingers no longer finds this one.
  fingers_.erase(found);

  if (!finger.menu) {
    tellTouches(root, cancelled ? &TouchListener::onTouchesCancelled : &TouchListener::onTouchesEnded,
                {{touch.id, touch.location, finger.touch.location, finger.touch.start}});
  } else if (const Ref<Menu> menu = finger.menu->lock(); menu && root && !cancelled) {
    // The place of lifting decides: a press on one item that ends on another of the same menu
    // activates the second. The locked handle keeps the menu alive during the callback.
    if (const MenuItem* item = menu->itemAt(touch.location)) item->activate();
  }
}

}  // namespace engine
