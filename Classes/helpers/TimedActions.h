// The game's own actions. They stand in a sequence like any other: `sequence(delay(1), SoundAction("WOW .mp3", 2))`.
#pragma once

#include "app/Game.h"

namespace clinic {

/// Plays an effect, and cuts it off when the duration is over.
class SoundAction : public CopyableStep<SoundAction, TimedStep> {
 public:
  SoundAction(std::string file, float duration) : CopyableStep(duration), file_(std::move(file)) {}

  const std::string& getFileName() const { return file_; }
  /// 0 until it has been played.
  EffectId getID() const { return id_; }
  SoundAction reverse() const { return {file_, duration()}; }

 private:
  void begin(Node&) override { id_ = audio().playEffect(file_); }
  void end() override { audio().stopEffect(id_); }

  std::string file_;
  EffectId id_ = 0;
};

/// Gives a sprite another picture when the duration has passed. The change is an action of the sprite's own, which
/// lasts 0.1 s longer.
class ImageChange : public CopyableStep<ImageChange, TimedStep> {
 public:
  explicit ImageChange(std::string file, float duration = 0) : CopyableStep(duration), file_(std::move(file)) {}

  const std::string& getFileName() const { return file_; }

 private:
  void begin(Node& target) override { target.run(sequence(delay(duration()), animate(0.1f, {file_}))); }

  std::string file_;
};

/// Sets one of its target's numbers, taking no time.
template <void (Node::*set)(int)>
class NumberChange : public CopyableStep<NumberChange<set>, TimedStep> {
 public:
  explicit NumberChange(int value) : CopyableStep<NumberChange, TimedStep>(0), value_(value) {}

 private:
  void begin(Node& target) override { (target.*set)(value_); }

  int value_;
};

using TagChange = NumberChange<&Node::setTag>;
using ZorderChange = NumberChange<&Node::setZ>;

}  // namespace clinic
