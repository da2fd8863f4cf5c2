#pragma once

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillby {

// The largest answer body a request keeps unless it asks for another limit: enough for any
// answer the app expects, small enough that a server streaming without end cannot fill memory.
inline constexpr std::size_t kDefaultMaxBodyBytes = 4u << 20;

// Requests follow no redirects: a redirect is answered with its own 3xx status, so headers that
// carry a key never go to another address, and https never falls back to http.
struct HttpRequest {
  std::string method = "GET";  // GET, HEAD, PUT, POST, DELETE
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::chrono::milliseconds timeout{10000};
  // When set, a successful answer's body is written to this file instead of being kept.
  std::optional<std::filesystem::path> downloadTo;
  // A body (after any content decoding) that grows past this ends the request with no answer.
  std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came (no network, time-out, refused)
  std::string body;
  std::string error;      // why no answer came; never holds request headers (they may carry keys)
  bool timedOut = false;  // no answer came within the request's time-out
  std::vector<std::pair<std::string, std::string>> headers;  // the answer's, in its order
  bool ok() const { return status >= 200 && status < 300; }
  // The value of the answer's first header of that name (in any case); empty when it has none.
  std::string header(std::string_view name) const {
    for (const auto& [key, value] : headers)
      if (std::equal(key.begin(), key.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) ==
                   std::tolower(static_cast<unsigned char>(b));
          }))
        return value;
    return {};
  }
};

// Why a request gave a screen nothing it can use, in the few kinds a person is told about (the
// details stay in the log): no answer came, it came too late, the service said no (any status
// that is not a success, redirects included), or the answer could not be read.
enum class RequestFailure { NoAnswer, TooSlow, Refused, NotUnderstood };

// The failure of a response that is not ok.
inline RequestFailure requestFailureOf(const HttpResponse& response) {
  if (response.status != 0) return RequestFailure::Refused;
  return response.timedOut ? RequestFailure::TooSlow : RequestFailure::NoAnswer;
}

// A request on its way. The screen polls it over frames (`co_await until([&] { return
// call->done(); })`); the network never blocks the frame loop.
class HttpCall final {
 public:
  bool done() const {
    std::lock_guard lock(mutex_);
    return response_.has_value();
  }
  // The answer once done; an empty answer before.
  HttpResponse response() const {
    std::lock_guard lock(mutex_);
    return response_.value_or(HttpResponse{});
  }
  void finish(HttpResponse response) {
    std::lock_guard lock(mutex_);
    response_ = std::move(response);
  }

 private:
  mutable std::mutex mutex_;
  std::optional<HttpResponse> response_;
};

// HTTP for the screens: each request runs off the main thread.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::shared_ptr<HttpCall> send(HttpRequest request) = 0;
};

// Answers every request with "no network", for runs and tests without one.
class OfflineHttpClient final : public HttpClient {
 public:
  std::shared_ptr<HttpCall> send(HttpRequest) override {
    auto call = std::make_shared<HttpCall>();
    call->finish({0, {}, "offline"});
    return call;
  }
};

}  // namespace quillby
