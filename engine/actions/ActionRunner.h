// Runs the actions of all nodes, in the order in which they were started. Nodes reach it through Node::run.
#pragma once

#include <memory>
#include <vector>

#include "actions/Action.h"

namespace engine {

class ActionRunner {
 public:
  void run(Node& target, Action action);
  void stopAll(const Node& target);
  bool isRunning(const Node& target) const;

  void advance(double seconds);
  /// Whether the action that is being advanced was stopped by something that it called.
  bool wasCurrentStopped() const { return current_ && !current_->target; }
  /// Forgets the actions that are over.
  void sweep();

 private:
  struct Entry {
    /// Null once the action is over.
    Node* target;
    Action action;
    bool started = false;
  };

  std::vector<std::unique_ptr<Entry>> entries_;
  Entry* current_ = nullptr;
};

}  // namespace engine
