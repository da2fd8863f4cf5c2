#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/net/HttpClient.hpp"

namespace quillby {

class Settings;

// Whether the internet can be reached: a HEAD to the address of the setting "reachabilityUrl"
// with a short time-out, its answer kept for a few seconds. Any HTTP answer counts as reachable;
// no answer (no network, refused, time-out) as offline, and so does the time before the first
// answer. The setting "offline" ("true" or "1") forces offline, for tests and scripted runs.
// The check runs on the HTTP client's workers; `online()` never waits, it reports the last answer
// and starts a new check once that answer is older than the setting "reachabilitySeconds". The
// first check starts with the first ask, not with the app (a run that never asks loads no HTTP
// library): a screen that acts on the answer waits for `answered()` first.
// Everything here runs on the main thread.
class Reachability final {
 public:
  static constexpr std::string_view kDefaultAddress = "https://www.gstatic.com/generate_204";
  static constexpr std::chrono::milliseconds kTimeout{2500};
  static constexpr double kDefaultCacheSeconds = 5;

  using SteadyClock = std::chrono::steady_clock;

  Reachability(HttpClient& http, const Settings& settings);

  bool online();
  // Starts a check now unless one is on its way.
  void check();
  // Whether any answer has come yet (or offline is forced): before it, `online()` says offline
  // only because nothing is known. Starts a check when none has been made.
  bool answered();
  // A check is on its way.
  bool checking() const { return inFlight_ != nullptr && !inFlight_->done(); }

 private:
  bool forcedOffline() const;
  void collectAnswer();
  double cacheSeconds() const;

  HttpClient& http_;
  const Settings& settings_;
  std::shared_ptr<HttpCall> inFlight_;
  bool online_ = false;
  bool answered_ = false;
  SteadyClock::time_point answeredAt_{};
};

}  // namespace quillby
