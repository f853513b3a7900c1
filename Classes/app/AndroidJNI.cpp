/*
 * Turns what the Java side reports into a scale request, a log line, or a message with a stored
 * flag.
 */
#include "app/AndroidJNI.h"

#include <climits>
#include <cstdlib>

#include "app/ScreenScale.h"

namespace clinic {

void AndroidJNI::ScaleMyView(std::string_view text) {
  // The sum below is made in long long, so INT_MAX + 1 does not overflow. "-51" asks for -50: half
  // the height, with the bottom edge kept in place.
  const long long number =
      std::clamp<long long>(std::strtoll(std::string(text).c_str(), nullptr, 10), INT_MIN, INT_MAX);
  ScreenScale::request(static_cast<float>(number + 1));
  logInfo("{} View Scale", number);
}

void AndroidJNI::saveShareCallback() { logInfo("Sharing Done"); }

void AndroidJNI::noteAdvertisement(const std::string& message, bool available) {
  java_.messageBox(message, message);
  settings_.set("isAdColonyAdAvailable", available);
  settings_.flush();
}

}  // namespace clinic
