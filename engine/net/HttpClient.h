// HTTP requests whose answers come back on the game's thread. This base class sends nothing and never answers.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
  std::string tag;
  /// 0 if no server answered.
  int status = 0;
  bool succeeded = false;
  std::string body;
  std::string error;
};

struct HttpRequest {
  std::string url;
  std::string tag;
  std::function<void(const HttpResponse&)> callback;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  /// Queues a GET and returns at once.
  virtual void send(HttpRequest /*request*/) {}
  /// Runs the callbacks of the requests that have finished. The director calls it every frame.
  virtual void deliverResponses() {}
};

}  // namespace engine
