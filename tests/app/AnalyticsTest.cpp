/*
 * Checks the hits that the game sends when screens open, against an HTTP server in the test's own
 * process. The server answers on a listener thread and records what arrives, while the child plays
 * on the test's thread with a client redirected to that server. Tests wait until the log shows the
 * answers and only then compare the recorded requests.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "app/GoogleAnalytics.h"
#include "app/Screens.h"
#include "net/CurlHttpClient.h"
#include "support/Child.h"
#include "support/Scratch.h"

namespace clinic {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::MatchesRegex;

/// The real client, sent to a port that was free instead of to the build's host.
class Redirected : public CurlHttpClient {
 public:
  explicit Redirected(int port) : port_(port) {}

  void send(HttpRequest request) override {
    request.url = fmt::format("http://127.0.0.1:{}{}", port_, request.url.substr(request.url.find("/collect")));
    CurlHttpClient::send(std::move(request));
  }

 private:
  int port_;
};

class Analytics : public testing::Test {
 protected:
  Analytics() {
    server.Get("/collect", [this](const httplib::Request& request, httplib::Response& response) {
      hits.push_back(request);
      ++arrived;
      // Holds the answer back until the test is over or 20 seconds have passed. Running into the
      // timeout means that the test itself was held up. A promise gives out its future once, so a
      // silent test can take a single request.
      if (silent) spokeAfterAll = testOver.get_future().wait_for(20s) == std::future_status::timeout;
      response.status = status;
    });
    server.set_keep_alive_max_count(1);  // Or stopping it waits for the idle connection.
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  // The promise comes first: a handler still waiting on it would keep the listener from ending,
  // and the join would wait with it.
  ~Analytics() override {
    testOver.set_value();
    stopServer();
  }

  void stopServer() {
    server.stop();
    // A test may have stopped the server already, and a thread can be joined once.
    if (listener.joinable()) listener.join();
  }

  void start(const std::string& screen) {
    child.emplace(Player::Options{.start = screen, .http = make<Redirected>(port)});
  }

  /// In real time, with the game's clock standing still.
  void waitUntil(const std::function<bool()>& condition) {
    // Gives up after 30000 tries of at least 1 ms, so after half a minute or more. The failed
    // assertion leaves just this function; the test itself goes on.
    for (int tries = 0; !condition(); ++tries) {
      ASSERT_LT(tries, 30000);
      std::this_thread::sleep_for(1ms);
      director().update(0);
    }
  }
  // Counts from the start of the test, not from the last call, and includes requests that failed,
  // since they log the same line.
  void waitForAnswers(long count) {
    waitUntil([&] { return log.linesWith("POST test1 completed") >= count; });
  }

  httplib::Server server;
  // Needs `server` declared above it. The port is bound before the listener thread starts.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener;
  std::vector<httplib::Request> hits;
  // Written or read on the server's thread while the test uses them on its own.
  std::atomic<int> arrived = 0, status = 200;
  std::atomic<bool> silent = false, spokeAfterAll = false;
  std::promise<void> testOver;
  LogBook log;
  std::optional<Child> child;
};

TEST_F(Analytics, AHitIsOneGetWithItsValuesEncoded) {
  start("splash");
  child->layer().add<GoogleAnalytics>()->call_google_analytics("Zoë & me+1");
  waitForAnswers(1);

  ASSERT_EQ(hits.size(), 1u);
  // The name and the two identifiers are the build's to choose.
  const std::string encoded = "([A-Za-z0-9._~-]|%[0-9A-F]{2})+";
  EXPECT_THAT(hits[0].target, MatchesRegex(fmt::format(
                                  "/collect[?]v=1&ul=en-us&t=appview&sr=768x1024&an={0}&a=448166238&tid={0}&aid={0}"
                                  "&cid={0}&_u=[.]sB&av=1[.]0[.]0&_v=ma1b3&cd=Zo%C3%AB%20%26%20me%2B1&qt=2500&z=185",
                                  encoded)));
  // The pattern above allows three different values for the build's names; this ties them
  // together.
  EXPECT_EQ(hits[0].get_param_value("cid"), hits[0].get_param_value("an") + hits[0].get_param_value("tid"));
  EXPECT_THAT(log.lines(), ElementsAre("POST test1 completed", "response code: 200",
                                       "response code: HTTP Status Code: 200, tag = POST test1", "Success. Thank You"));
}

TEST_F(Analytics, EveryOpeningOfAScreenIsReportedAlsoIfTheScreenGoesBeforeTheAnswer) {
  start("title");
  screens.map();
  // Level 1 opens twice and has to be reported twice: title, map and ten openings make 12 hits.
  // Nothing waits between them, so a screen is replaced while its hit may still be under way.
  for (const int level : {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}) screens.level(level);
  waitForAnswers(12);

  std::vector<std::string> names;
  for (const httplib::Request& hit : hits) names.push_back(hit.get_param_value("cd"));
  EXPECT_THAT(names, ElementsAre("VKT_MainScreen", "VKT_Levelscreen", "VKT_Level_1", "VKT_Level_1", "VKT_Level_2",
                                 "VKT_Level_3", "VKT_Level4", "VKT_phase5", "VKT_Level_6", "VKT_Level_7", "VKT_Level_8",
                                 "VKT_Level_9"));
}

TEST_F(Analytics, AnErrorOrADeadEndpointIsOnlyLogged) {
  status = 503;
  start("title");
  waitForAnswers(1);
  // The next hit finds no listener and is logged with code 0, where the first one got 503.
  stopServer();
  screens.map();
  waitForAnswers(2);

  EXPECT_EQ(arrived, 1);
  EXPECT_THAT(log.lines(), testing::IsSupersetOf({"response code: 503", "response code: 0"}));
  EXPECT_EQ(log.linesWith("response failed"), 2);
  EXPECT_EQ(log.linesWith("Success"), 0);
}

TEST_F(Analytics, ASilentEndpointHoldsUpNeitherFramesNorQuitting) {
  silent = true;
  start("title");
  waitUntil([&] { return arrived == 1; });
  director().replaceScene(screens.map());
  child->wait(1);
  // Quitting must not wait for the answer. If it did, the handler would reach its timeout and set
  // `spokeAfterAll` before the check.
  child.reset();

  EXPECT_FALSE(spokeAfterAll);
  EXPECT_EQ(arrived, 1);
}

}  // namespace
}  // namespace clinic
