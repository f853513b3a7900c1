// A tool that the child carries from its icon to the patient, and the pieces that such tools are made of.
#pragma once

#include "helpers/Motions.h"

namespace clinic {

class HandTool {
 public:
  virtual ~HandTool() = default;

  virtual void take(Vec2 touch) = 0;
  /// False once the tool has done its work and left the hand by itself.
  virtual bool drag(Vec2 touch) = 0;
  virtual void putBack() = 0;
};

/// A pulsing ring that shows where a tool acts, and whose box is the target. It is hidden at first.
inline Sprite* addTargetRing(Node& parent, Vec2 place, int z = 1000, float scale = 1.5f, float smallest = 1.4f) {
  Sprite* ring = parent.addSprite("my_Indication2.png", {.at = place, .z = z, .scale = scale, .visible = false});
  ring->run(pulse(0.3f, smallest, scale));
  return ring;
}

/// A ring whose work is done for good: no tool reaches it again, even when it is shown.
inline void retire(Sprite& ring) {
  ring.hide();
  ring.setPosition(kParked);
}

/// How a carried tool shrinks into its icon.
inline Action shrinkInto(Vec2 icon, float moveSeconds = 0.1f, float shrinkSeconds = 0.3f) {
  return sequence(spawn(scaleTo(shrinkSeconds, 0.5f), moveTo(moveSeconds, icon)), setScaleTo(0));
}

/// The icon of a tool that has shrunk into it.
inline void restoreIcon(Sprite& icon, float wait = 0.3f) { icon.run(later(wait, setScaleTo(1))); }

/// Puts a tool in the hand at its full size, even if it was still on its way home.
inline void lift(Sprite& tool, Vec2 place) {
  settle(tool);
  tool.setPosition(place);
}

}  // namespace clinic
