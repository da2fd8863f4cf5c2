#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.hpp"

namespace quillby {

class Log;

// HTTP over libcurl. Requests wait in a queue that a few worker threads work through, so the
// frame loop never blocks on the network; each request has its own time-out. Failures are logged
// with the method, the address as `addressForLog` gives it and curl's reason;
// request headers and bodies are never logged, since they carry keys.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(Log& log, int workers = 2);
  // Cancels the requests the workers are on and answers them and the ones still queued with
  // "cancelled", then joins the workers: quitting never waits for a time-out.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpCall> send(HttpRequest request) override;

  // The request as curl performs it, on the calling thread; it stops soon after `cancel` is set.
  static HttpResponse perform(const HttpRequest& request,
                              const std::atomic<bool>* cancel = nullptr);

 private:
  void work();

  Log& log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<HttpRequest, std::shared_ptr<HttpCall>>> queue_;
  bool stopping_ = false;
  std::atomic<bool> cancelled_{false};
  std::vector<std::thread> workers_;
};

}  // namespace quillby
