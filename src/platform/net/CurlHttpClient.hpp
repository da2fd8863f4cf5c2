#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.hpp"

namespace quillby {

class Log;
struct CurlLibrary;

// HTTP over libcurl. Requests wait in a queue that a few worker threads work through, so the
// frame loop never blocks on the network; each request has its own time-out. Failures are logged
// with the method, the address as `addressForLog` gives it and curl's reason;
// request headers and bodies are never logged, since they carry keys.
//
// curl is opened from the installed library (`library`, its soname) on the first request. Where
// it cannot be, that is logged once and every request is answered with status 0, as offline.
class CurlHttpClient final : public HttpClient {
 public:
  static constexpr const char* kLibrary = "libcurl.so.4";

  explicit CurlHttpClient(Log& log, int workers = 2, std::string library = kLibrary);
  // Cancels the requests the workers are on and answers them and the ones still queued with
  // "cancelled", then joins the workers: quitting never waits for a time-out.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpCall> send(HttpRequest request) override;

 private:
  void work();
  const CurlLibrary* library();
  // The request as curl performs it, on the calling worker; it stops soon after the client is
  // cancelled.
  HttpResponse perform(const HttpRequest& request);

  Log& log_;
  const std::string librarySoname_;
  std::once_flag libraryOpened_;
  std::unique_ptr<CurlLibrary> curl_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<HttpRequest, std::shared_ptr<HttpCall>>> queue_;
  bool stopping_ = false;
  std::atomic<bool> cancelled_{false};
  std::vector<std::thread> workers_;
};

}  // namespace quillby
