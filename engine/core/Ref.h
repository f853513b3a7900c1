// Handles that say who owns what. A plain pointer is for a child that stays as long as the object that points at it.
#pragma once

#include <memory>

namespace engine {

/// Keeps its object alive.
template <class T>
using Ref = std::shared_ptr<T>;

/// For an object that may go first.
template <class T>
using Weak = std::weak_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
