// Reports that a screen was opened, with one Measurement Protocol hit. The answer is only logged.
#pragma once

#include "app/Game.h"

namespace clinic {

class GoogleAnalytics : public Node {
 public:
  void call_google_analytics(const std::string& screenName);

 private:
  /// Static, because the answer may come after the screen has gone.
  static void onHttpRequestCompleted(const HttpResponse& response);
};

}  // namespace clinic
