// Sends requests one after the other on a worker thread. Destroying it abandons whatever is under way.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "net/HttpClient.h"

namespace engine {

class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;

  void send(HttpRequest request) override;
  void deliverResponses() override;

 private:
  void work();
  HttpResponse perform(const HttpRequest& request);

  CURLM* transfers_;
  std::mutex mutex_;
  std::condition_variable wakeUp_;
  std::deque<HttpRequest> waiting_;
  std::vector<std::pair<HttpRequest, HttpResponse>> finished_;
  std::atomic<bool> quitting_ = false;
  std::thread worker_;
};

}  // namespace engine
