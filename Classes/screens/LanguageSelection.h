// The language chooser: a popup with a list of flags and names. A pick is stored and leads to the title screen.
#pragma once

#include "app/Game.h"

namespace clinic {

class LanguageSelection : public Layer {
 public:
  static Ref<Scene> scene() { return Scene::of<LanguageSelection>("languages"); }
  LanguageSelection();

  /// Removes it without a pick, and brings back the promotions that were hidden for it.
  void close();

 private:
  void addList();
  void scrollTouchHandler(const Node& cell);
  void touchEnded(Vec2 point) override;

  Sprite* closeButton_ = nullptr;
};

}  // namespace clinic
