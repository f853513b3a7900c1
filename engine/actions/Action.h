// Something that a node does over time. Actions are values: a copy runs independently of its original.
#pragma once

#include <concepts>
#include <memory>
#include <optional>

namespace engine {

class Node;

/// Sums of frame times land a hair short of the round numbers that they should reach.
inline constexpr double kTimeTolerance = 1e-5;

/// The behaviour behind an Action. It can be started again after it has ended.
class Step {
 public:
  virtual ~Step() = default;
  virtual std::unique_ptr<Step> clone() const = 0;
  virtual void start(Node& target) = 0;
  /// Gives nothing while it goes on, and the unused part of `seconds` when it ends.
  virtual std::optional<double> advance(Node& target, double seconds) = 0;
  /// It was started and will not be taken to its end.
  virtual void interrupt() {}
};

/// Gives `Derived` its clone.
template <class Derived, class Base = Step>
class CopyableStep : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Step> clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

/// A step that takes a fixed time.
class TimedStep : public Step {
 public:
  explicit TimedStep(float duration) : duration_(duration) {}

  float duration() const { return duration_; }
  void start(Node& target) final;
  std::optional<double> advance(Node& target, double seconds) final;
  void interrupt() final { end(); }

 protected:
  virtual void begin(Node& /*target*/) {}
  /// `progress` runs from 0 to exactly 1.
  virtual void apply(Node& /*target*/, float /*progress*/) {}
  /// The time is up, or the step was interrupted.
  virtual void end() {}

 private:
  float duration_;
  double elapsed_ = 0;
};

class Action {
 public:
  template <std::derived_from<Step> S>
  Action(S step) : step_(std::make_unique<S>(std::move(step))) {}
  Action(const Action& other) : step_(other.step_->clone()) {}
  Action(Action&&) noexcept = default;
  Action& operator=(Action other) noexcept {
    step_ = std::move(other.step_);
    return *this;
  }

  Step* operator->() const { return step_.get(); }

 private:
  std::unique_ptr<Step> step_;
};

}  // namespace engine
