// Times frames and sorts them into rows: one for each screen, and one for each popup on it.
#pragma once

#include <chrono>

#include "support/Child.h"

namespace clinic {

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `share` 0.5 is the median.
double percentile(std::vector<double> values, double share);

class Frames {
 public:
  struct Row {
    std::string name;
    bool isPopup = false;
    /// Update, draw and glFinish.
    std::vector<double> frames;
    std::vector<double> updates;
    std::vector<double> drawCalls;
    /// The frame that builds it, plus the slowest of those that first show it.
    double opening = 0;
    /// The first frame after the GL context was lost, once it has shown for a while; none if it never did.
    std::optional<double> back;
  };

  /// Takes over the child's frames.
  explicit Frames(Child& child);
  ~Frames() { child_.aroundUpdate = nullptr; }

  const std::vector<Row>& rows() const { return rows_; }
  /// One clear and one blended picture over the whole screen, timed all through the run.
  double floor() const { return percentile(floors_, 0.5); }

 private:
  void time(const std::function<void()>& update);
  void timeFloor();
  Row& currentRow();

  Child& child_;
  Sprite veil_;
  std::vector<Row> rows_;
  std::vector<double> floors_;
  long frame_ = 0;
  /// Of the screen or popup that is opening.
  double firstFrame_ = 0;
  long openingEnds_ = 0;
};

}  // namespace clinic
