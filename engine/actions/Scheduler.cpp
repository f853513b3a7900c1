/*
 * Counts down the timers of all nodes once a frame and runs those that are due. Unscheduling only
 * clears a timer's owner; the entry stays in the list until a sweep, so callbacks may unschedule
 * timers while `advance` walks through them.
 */
#include "actions/Scheduler.h"

#include <algorithm>

#include "actions/Action.h"
#include "scene/Node.h"

namespace engine {

void Scheduler::schedule(Node& owner, std::optional<Key> key, double delay, std::optional<double> interval,
                         std::function<void()> callback) {
  // A timer without a key matches no search, so each such call adds another one.
  if (Timer* pending = key ? find(owner, *key) : nullptr) {
    if (pending->interval && interval) pending->interval = interval;
    return;
  }
  timers_.push_back(std::make_unique<Timer>(Timer{&owner, key, delay, interval, std::move(callback)}));
}

void Scheduler::unschedule(const Node& owner, Key key) {
  if (Timer* timer = find(owner, key)) timer->owner = nullptr;
}

void Scheduler::unscheduleAll(const Node& owner) {
  for (const auto& timer : timers_) {
    if (timer->owner == &owner) timer->owner = nullptr;
  }
}

Scheduler::Timer* Scheduler::find(const Node& owner, Key key) const {
  const auto found = std::find_if(timers_.begin(), timers_.end(),
                                  [&](const auto& timer) { return timer->owner == &owner && timer->key == key; });
  return found == timers_.end() ? nullptr : found->get();
}

void Scheduler::advance(double seconds) {
  frameTime_ = seconds;
  // What a callback schedules starts counting with the next frame.
  for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = *timers_[i];
    // Off stage the countdown stands still, and it goes on from there when the node returns.
    if (!timer.owner || !timer.owner->isOnStage()) continue;

    timer.remaining -= seconds;
    if (timer.remaining > kTimeTolerance) continue;
    if (timer.interval) {
      // Being late shortens the next wait, which keeps the average rate: with an interval of 0.5,
      // -0.1 becomes 0.4. After a long frame -0.7 becomes 0, so missed runs don't pile up.
      timer.remaining = std::max(0.0, timer.remaining + *timer.interval);
    } else {
      // Cleared before the callback runs, so that the callback can schedule the same key again.
      timer.owner = nullptr;
    }
    timer.callback();
  }
  sweep();
}

void Scheduler::sweep() {
  // A callback may hold the last reference to a node, whose destructor comes back here.
  std::vector<std::unique_ptr<Timer>> over;
  for (auto& timer : timers_) {
    if (!timer->owner) over.push_back(std::move(timer));
  }
  // The moved-out entries must go before `over` is destroyed, because destructors that unschedule
  // walk this list and would meet null pointers.
  std::erase(timers_, nullptr);
}

}  // namespace engine
