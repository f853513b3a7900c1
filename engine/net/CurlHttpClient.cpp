/*
 * Runs HTTP transfers on a worker thread and hands the results back to whichever thread asks for
 * them. A request moves from the waiting queue through the worker to the finished list, and its
 * callback runs when the responses are delivered. One mutex guards both containers but is not held
 * during transfers or callbacks. The destructor interrupts the worker and joins it before it frees
 * what the worker uses.
 */
#include "net/CurlHttpClient.h"

#include <memory>

namespace engine {
namespace {

constexpr long kTimeoutSeconds = 30;
constexpr std::size_t kLongestBody = 1 << 20;

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  // Returning fewer bytes than were offered makes curl fail the transfer. A body of exactly
  // 1048576 bytes still passes.
  if (text.size() + count > kLongestBody) return 0;
  text.append(bytes, count);
  return count;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  transfers_ = curl_multi_init();
  // Started last, because the worker uses the transfer handle at once.
  worker_ = std::thread(&CurlHttpClient::work, this);
}

CurlHttpClient::~CurlHttpClient() {
  {
    // Without the lock the flag could change between the worker's check and its sleep, and the
    // notification would be lost.
    const std::scoped_lock lock(mutex_);
    quitting_ = true;
  }
  wakeUp_.notify_one();
  // The worker may be polling a transfer instead of waiting on the condition, so both are woken.
  curl_multi_wakeup(transfers_);
  worker_.join();
  curl_multi_cleanup(transfers_);
  curl_global_cleanup();
}

void CurlHttpClient::send(HttpRequest request) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(request));
  wakeUp_.notify_one();
}

void CurlHttpClient::deliverResponses() {
  decltype(finished_) finished;
  {
    const std::scoped_lock lock(mutex_);
    // Taking the list out frees the mutex before the callbacks run, so a callback can send another
    // request without a deadlock.
    finished.swap(finished_);
  }
  for (const auto& [request, response] : finished) request.callback(response);
}

void CurlHttpClient::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wakeUp_.wait(lock, [this] { return quitting_ || !waiting_.empty(); });
    // Requests that still wait are dropped, and their callbacks don't run.
    if (quitting_) return;
    HttpRequest request = std::move(waiting_.front());
    waiting_.pop_front();

    lock.unlock();
    HttpResponse response = perform(request);
    lock.lock();
    finished_.emplace_back(std::move(request), std::move(response));
  }
}

HttpResponse CurlHttpClient::perform(const HttpRequest& request) {
  HttpResponse response{.tag = request.tag};
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* transfer = handle.get();
  curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Don't wait for a name lookup when quitting.
  curl_easy_setopt(transfer, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");  // What is for this machine stays on it.
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response.body);

  // A transfer driven like this, unlike a blocking one, can be woken up and dropped.
  curl_multi_add_handle(transfers_, transfer);
  int running = 1;
  // Ends when the transfer is done, when curl reports an error or when the client is quitting; the
  // poll sleeps for at most a second at a time.
  while (!quitting_ && curl_multi_perform(transfers_, &running) == CURLM_OK && running) {
    curl_multi_poll(transfers_, nullptr, 0, 1000, nullptr);
  }
  int messagesLeft = 0;
  const CURLMsg* message = curl_multi_info_read(transfers_, &messagesLeft);
  // There is no message if the loop was left early, which counts as an abort. The result is copied
  // now because removing the handle invalidates the message.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(transfers_, transfer);

  long status = 0;
  curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // Integer division keeps the first digit: 204 gives 2 and succeeds, while 404 gives 4 and is
  // reported as an HTTP error although the transfer itself went well.
  response.succeeded = result == CURLE_OK && status / 100 == 2;
  if (!response.succeeded) response.error = curl_easy_strerror(result == CURLE_OK ? CURLE_HTTP_RETURNED_ERROR : result);
  return response;
}

}  // namespace engine
