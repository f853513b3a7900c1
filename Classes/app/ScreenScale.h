// Lets the Java side squeeze a screen, to make room for a banner. Add one as a child of the layer that should obey:
//
//   add<ScreenScale>()->ScaleMyView_Init();
#pragma once

#include <atomic>

#include "app/Game.h"

namespace clinic {

class ScreenScale : public Node {
 public:
  /// From now on its parent follows every request within half a second.
  ScreenScale() { schedule(&ScreenScale::ScaleMyView); }

  /// Gives the parent the latest requested height at once.
  void ScaleMyView_Init();

  /// From any thread. A negative percentage keeps the bottom edge in place, any other the top edge.
  static void request(float percent);
  static void reset();

 private:
  void ScaleMyView();
  /// Anchors the parent for the latest request and gives the vertical scale that it asks for.
  float anchorParent();

  static inline std::atomic<float> ScalePixels = 100;
  static inline std::atomic<bool> IsScaleWithAnimation = false;
};

}  // namespace clinic
