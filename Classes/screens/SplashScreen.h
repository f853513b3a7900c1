// The picture that the game opens with, for half a second.
#pragma once

#include "app/Game.h"

namespace clinic {

class SplashScreen : public Layer {
 public:
  static Ref<Scene> scene() { return Scene::of<SplashScreen>("splash"); }
  SplashScreen();

 private:
  void RunMyScene();

  /// The title's, read while the splash shows.
  std::vector<Ref<Texture>> titlePictures_;
};

}  // namespace clinic
