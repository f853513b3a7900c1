// Runs the one-shot, repeating and per-frame callbacks of all nodes, in the order in which they were scheduled.
// Nodes reach it through Node::schedule and its relatives.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  /// Tells one of a node's callbacks from its others: the bytes of a pointer to the member function.
  using Key = std::array<std::byte, sizeof(void (Scheduler::*)())>;

  template <class T>
  static Key keyOf(void (T::*member)()) {
    return std::bit_cast<Key>(member);
  }

  /// With no `interval` it runs once. A callback whose key is still pending keeps its due time.
  void schedule(Node& owner, std::optional<Key> key, double delay, std::optional<double> interval,
                std::function<void()> callback);
  void unschedule(const Node& owner, Key key);
  void unscheduleAll(const Node& owner);

  void advance(double seconds);
  /// The length of the frame that is being run.
  float frameTime() const { return static_cast<float>(frameTime_); }
  /// Forgets the callbacks that are over.
  void sweep();

 private:
  struct Timer {
    /// Null once the timer is over.
    Node* owner;
    std::optional<Key> key;
    double remaining;
    std::optional<double> interval;
    std::function<void()> callback;
  };

  Timer* find(const Node& owner, Key key) const;

  std::vector<std::unique_ptr<Timer>> timers_;
  double frameTime_ = 0;
};

}  // namespace engine
