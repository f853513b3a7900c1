/*
 * Builds one URL from the window size, the app's constants and the screen's name, and gives it to
 * the host's HTTP client together with the function that logs the answer. Text values are
 * percent-encoded before they go in, so that a space or an ampersand cannot break up the query.
 */
#include "app/GoogleAnalytics.h"

#include <iostream>

#include "app/AnalyticsConfig.h"

namespace clinic {
namespace {

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes; "a b" becomes "a%20b".
std::string percentEncoded(std::string_view text) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char character : text) {
    if (kPlain.find(character) != kPlain.npos) {
      encoded += character;
    } else {
      // Where char is signed, the byte C3 is negative; the cast makes it 195, which is written as
      // %C3.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return encoded;
}

}  // namespace

void GoogleAnalytics::call_google_analytics(const std::string& screenName) {
  const Size window = director().windowSize();
  // Encoded once and used twice, also joined as `cid`. Encoding the joined text again would turn
  // %20 into %2520.
  const std::string appName = percentEncoded(analytics::kAppName);
  const std::string trackingId = percentEncoded(analytics::kTrackingId);
  std::string url = fmt::format(
      "{}?v=1&ul=en-us&t=appview&sr={}x{}&an={}&a=448166238&tid={}&aid={}&cid={}&_u=.sB&av=1.0.0&_v=ma1b3&cd={}&qt="
      "2500&z=185",
      analytics::kEndpoint, window.width, window.height, appName, trackingId, percentEncoded(analytics::kAppId),
      appName + trackingId, percentEncoded(screenName));
  director().host().http->send({std::move(url), "POST test1", onHttpRequestCompleted});
}

void GoogleAnalytics::onHttpRequestCompleted(const HttpResponse& response) {
  constexpr std::size_t kLongestStatusText = 63;
  if (!response.tag.empty()) logInfo("{} completed", response.tag);
  logInfo("response code: {}", response.status);
  logInfo("response code: {}",
          fmt::format("HTTP Status Code: {}, tag = {}", response.status, response.tag).substr(0, kLongestStatusText));
  if (response.status == 200) logInfo("Success. Thank You");

  if (response.succeeded) {
    std::cout << "Http Test, dump data: " << response.body << std::endl;
  } else {
    logInfo("response failed");
    logInfo("error buffer: {}", response.error);
  }
}

}  // namespace clinic
