// Starts the game, and keeps it still and silent while the app is in the background.
#pragma once

#include "app/Game.h"
#include "core/Application.h"

namespace clinic {

class ClinicAppDelegate : public Application {
 public:
  explicit ClinicAppDelegate(std::function<Ref<Scene>()> firstScene) : firstScene_(std::move(firstScene)) {}

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  /// The device's language as an index into the language codes; English if it isn't among them.
  static int getCurrentLanguageID();

 private:
  std::function<Ref<Scene>()> firstScene_;
};

/// Sets both volumes as the music and voice switches say.
void applySoundSwitches();

}  // namespace clinic
