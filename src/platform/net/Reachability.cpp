/*
 * Answers from the last known result and polls instead of blocking: a check leaves one request in
 * flight, and a later ask collects it. Asking drives this, since `online()`, which `answered()`
 * also calls, is the only place a finished request is taken in. The forced-offline setting is read
 * again on each ask and wins over a kept answer.
 */
#include "platform/net/Reachability.hpp"

#include <cstdlib>

#include "platform/device/Settings.hpp"

namespace quillby {

Reachability::Reachability(HttpClient& http, const Settings& settings)
    : http_(http), settings_(settings) {}

bool Reachability::forcedOffline() const {
  const std::string value = settings_.get("offline");
  return value == "true" || value == "1";
}

double Reachability::cacheSeconds() const {
  const std::string setting = settings_.get("reachabilitySeconds");
  char* end = nullptr;
  const double seconds = std::strtod(setting.c_str(), &end);
  // "2.5s" reads as 2.5, while "abc" or "-1" gives the default; "0" makes each answer stale at
  // once.
  return !setting.empty() && end != setting.c_str() && seconds >= 0 ? seconds
                                                                    : kDefaultCacheSeconds;
}

void Reachability::check() {
  if (inFlight_ != nullptr || forcedOffline()) return;
  HttpRequest request;
  request.method = "HEAD";
  request.url = settings_.get("reachabilityUrl", kDefaultAddress);
  request.timeout = kTimeout;
  inFlight_ = http_.send(std::move(request));
}

void Reachability::collectAnswer() {
  if (inFlight_ == nullptr || !inFlight_->done()) return;
  online_ = inFlight_->response().status != 0;
  answered_ = true;
  // The age counts from collection, not from the response's arrival.
  answeredAt_ = SteadyClock::now();
  inFlight_.reset();
}

bool Reachability::online() {
  if (forcedOffline()) return false;
  collectAnswer();
  const std::chrono::duration<double> age = SteadyClock::now() - answeredAt_;
  if (!answered_ || age.count() >= cacheSeconds()) check();
  // A request that finished at once (an offline client) is taken now.
  collectAnswer();
  return online_;
}

bool Reachability::answered() {
  // Called for its effect, so polling this alone starts and collects checks.
  online();
  return answered_ || forcedOffline();
}

}  // namespace quillby
