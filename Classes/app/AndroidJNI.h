// What the Java side's four natives do. They may run on any thread, also before the game has started.
#pragma once

#include <string_view>

#include "app/JavaSide.h"
#include "storage/Settings.h"

namespace clinic {

class AndroidJNI {
 public:
  AndroidJNI(JavaSide& java, engine::Settings& settings) : java_(java), settings_(settings) {}

  /// `text` starts with a whole number n; without one n is 0. The screen is asked to take n + 1 per cent of its height.
  static void ScaleMyView(std::string_view text);
  void isAdColonyAdAvailable() { noteAdvertisement("AdColony ad Available", true); }
  void AdColonyVideoShown() { noteAdvertisement("AdColony Video Compelte", false); }
  static void saveShareCallback();

 private:
  void noteAdvertisement(const std::string& message, bool available);

  JavaSide& java_;
  engine::Settings& settings_;
};

}  // namespace clinic
