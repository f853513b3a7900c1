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
  /// Counts the requests. Two screens are on stage while the iris runs, so each one keeps its own count of those
  /// that it has followed: a single flag would go to whichever looked first, and the screen that stays would miss it.
  static inline std::atomic<unsigned> IsScaleWithAnimation = 0;
  /// A screen that opens owes only what no screen has followed yet.
  static inline unsigned followedByAny_ = 0;
  unsigned followed_ = followedByAny_;
};

}  // namespace clinic
