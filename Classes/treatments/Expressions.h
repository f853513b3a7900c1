// Keeps a patient's face alive with expressions picked at random from a table.
#pragma once

#include "app/Game.h"

namespace clinic {

/// Clears the skeleton's tracks and plays the animations in turn, each once.
void perform(SkeletonAnimation& skeleton, const std::vector<std::string>& animations);

class Expressions : public Node {
 public:
  struct Row {
    std::vector<std::string> animations;
    /// How long it is until the next row is picked.
    float lock = 3;
    std::string sound;
  };

  /// Brumo's table, in the first level and the last.
  static std::vector<Row> brumoRows();

  /// It does nothing until it is started.
  Expressions(SkeletonAnimation& patient, std::vector<Row> rows) : patient_(patient), rows_(std::move(rows)) {}

  /// Looks every frame, or every `interval` seconds, whether the next expression is due.
  void start(float interval = 0) { schedule(&Expressions::Random_Expression_brumo, interval); }
  void stop() { unschedule(&Expressions::Random_Expression_brumo); }
  /// Holds the next expression off. A lock that is already running keeps its end.
  void lockFor(float seconds);
  /// A tool has been taken: the patient looks at the panel, and the expressions go on 3 s later.
  void glanceAtPanel();

 private:
  void Random_Expression_brumo();
  void exp1_finish() { locked_ = false; }

  SkeletonAnimation& patient_;
  std::vector<Row> rows_;
  bool locked_ = false;
};

}  // namespace clinic
