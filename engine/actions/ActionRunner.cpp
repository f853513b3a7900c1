#include "actions/ActionRunner.h"

#include <algorithm>
#include <utility>

#include "scene/Node.h"

namespace engine {

void ActionRunner::run(Node& target, Action action) {
  entries_.push_back(std::make_unique<Entry>(Entry{&target, std::move(action)}));
}

void ActionRunner::stopAll(const Node& target) {
  for (const auto& entry : entries_) {
    if (entry->target != &target) continue;
    entry->target = nullptr;
    if (entry->started && entry.get() != current_) entry->action->interrupt();
  }
}

bool ActionRunner::isRunning(const Node& target) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& entry) { return entry->target == &target; });
}

void ActionRunner::advance(double seconds) {
  // An action that another one starts gets no time in this frame, but its instant steps happen at once.
  const std::size_t older = entries_.size();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = *entries_[i];
    if (!entry.target || !entry.target->isOnStage()) continue;

    Node& target = *entry.target;
    current_ = &entry;
    if (!std::exchange(entry.started, true)) entry.action->start(target);
    if (entry.action->advance(target, i < older ? seconds : 0)) {
      entry.target = nullptr;
    } else if (!entry.target) {
      entry.action->interrupt();
    }
    current_ = nullptr;
  }
  sweep();
}

void ActionRunner::sweep() {
  // An action may hold the last reference to a node, whose destructor comes back here.
  std::vector<std::unique_ptr<Entry>> over;
  for (auto& entry : entries_) {
    if (!entry->target) over.push_back(std::move(entry));
  }
  std::erase(entries_, nullptr);
}

}  // namespace engine
