// The game's side of the app's life cycle.
#pragma once

namespace engine {

class Application {
 public:
  virtual ~Application() = default;

  /// Runs once, when there is a surface to draw on. It starts the first scene.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
