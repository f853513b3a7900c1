/*
 * Finds the menu item at a window point, testing it in the item's own coordinates.
 */
#include "input/Menu.h"

namespace engine {

MenuItem* Menu::itemAt(Vec2 location) {
  if (!touchEnabled_ || !isOnStage()) return nullptr;
  // One hidden ancestor is enough to make the menu untouchable.
  for (const Node* node = this; node; node = node->parent()) {
    if (!node->isVisible()) return nullptr;
  }
  // Where items overlap, the earliest child wins.
  for (const Ref<Node>& child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child.get());
    if (!item || !item->isVisible()) continue;
    const std::optional<Vec2> point = item->toLocal(location);
    if (point && Rect::at({}, item->size()).contains(*point)) return item;
  }
  return nullptr;
}

}  // namespace engine
