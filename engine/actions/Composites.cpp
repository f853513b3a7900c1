// The actions that are made of other actions.
#include <algorithm>
#include <utility>

#include "actions/Actions.h"
#include "core/Director.h"

namespace engine::act {
namespace {

/// A step's callback may stop the very action that it is part of. Nothing more of that action may then happen.
bool wasStopped() { return director().actions().wasCurrentStopped(); }

// Runs its steps one after another. A step that ends in mid-frame hands its spare time to the
// next, so no time is lost between them.
class Sequence : public CopyableStep<Sequence> {
 public:
  explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

  void start(Node&) override {
    index_ = 0;
    stepStarted_ = false;
  }

  // No value means that the sequence has not ended or was stopped; a value is the time left over
  // after the last step. In a frame of 0.5 s, a first step that returns 0.3 lets the second start
  // at once and advance by 0.3. An empty sequence returns all of its time.
  std::optional<double> advance(Node& target, double seconds) override {
    for (; index_ < steps_.size(); ++index_) {
      if (wasStopped()) return std::nullopt;
      if (!std::exchange(stepStarted_, true)) steps_[index_]->start(target);
      const std::optional<double> left = steps_[index_]->advance(target, seconds);
      // The index and the flag stay as they are, so the next frame goes on with this step without
      // starting it again.
      if (!left) return std::nullopt;
      seconds = *left;
      stepStarted_ = false;
    }
    return seconds;
  }

  void interrupt() override {
    // The flag is cleared before the index moves on, so whenever it is set the index is in range.
    if (stepStarted_) steps_[index_]->interrupt();
  }

 private:
  std::vector<Action> steps_;
  std::size_t index_ = 0;
  bool stepStarted_ = false;
};

class Spawn : public CopyableStep<Spawn> {
 public:
  explicit Spawn(std::vector<Action> steps) : steps_(std::move(steps)) {}

  void start(Node& target) override {
    running_.assign(steps_.size(), true);
    for (const Action& step : steps_) step->start(target);
  }

  std::optional<double> advance(Node& target, double seconds) override {
    // The step that lasts longest leaves the least time, and that is what the whole leaves. In a
    // frame of 0.5 s, steps that return 0.3 and 0.1 give 0.1. With no steps, all the time is left.
    double leastLeft = seconds;
    for (std::size_t i = 0; i < steps_.size() && !wasStopped(); ++i) {
      if (!running_[i]) continue;
      if (const std::optional<double> left = steps_[i]->advance(target, seconds)) {
        running_[i] = false;
        leastLeft = std::min(leastLeft, *left);
      }
    }
    if (std::find(running_.begin(), running_.end(), true) != running_.end()) return std::nullopt;
    return leastLeft;
  }

  void interrupt() override {
    // Before the first start `running_` is empty, so nothing is interrupted then.
    for (std::size_t i = 0; i < running_.size(); ++i) {
      if (running_[i]) steps_[i]->interrupt();
    }
  }

 private:
  std::vector<Action> steps_;
  std::vector<bool> running_;
};

class Repeat : public CopyableStep<Repeat> {
 public:
  Repeat(std::uint32_t passes, Action body) : passes_(passes), body_(std::move(body)) {}

  void start(Node&) override {
    passesLeft_ = passes_;
    passStarted_ = false;
  }

  std::optional<double> advance(Node& target, double seconds) override {
    // The limit keeps an endless repeat of a body that takes no time from hanging the frame.
    constexpr int kMostPassesPerFrame = 1000;
    // `pass` counts the passes ended in this frame, `passesLeft_` those still to come over all
    // frames. At the limit the rest of the frame's time is dropped, and the next frame begins a
    // fresh pass. With 0 passes the time goes straight back.
    for (int pass = 0; passesLeft_ > 0; ++pass, --passesLeft_) {
      if (pass == kMostPassesPerFrame || wasStopped()) return std::nullopt;
      if (!std::exchange(passStarted_, true)) body_->start(target);
      const std::optional<double> left = body_->advance(target, seconds);
      if (!left) return std::nullopt;
      seconds = *left;
      passStarted_ = false;
    }
    return seconds;
  }

  void interrupt() override {
    if (passStarted_) body_->interrupt();
  }

 private:
  std::uint32_t passes_;
  Action body_;
  std::uint32_t passesLeft_ = 0;
  bool passStarted_ = false;
};

}  // namespace

Action sequence(std::vector<Action> steps) { return Sequence(std::move(steps)); }
Action spawn(std::vector<Action> steps) { return Spawn(std::move(steps)); }
Action repeat(std::uint32_t passes, Action body) { return Repeat(passes, std::move(body)); }

}  // namespace engine::act
