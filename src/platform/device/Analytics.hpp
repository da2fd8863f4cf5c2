#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace quillby {

class Log;
class Clock;

using AnalyticsParameters = std::map<std::string, std::string>;

// Usage events the screens send ("select_content" with "content" = "returntologin", ...).
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

// Writes each event as one JSON line to a file in the data folder; nothing leaves the device.
class LocalAnalytics final : public Analytics {
 public:
  LocalAnalytics(std::filesystem::path file, Clock& clock, Log& log);
  void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;

 private:
  std::filesystem::path file_;
  Clock& clock_;
  Log& log_;
  std::mutex mutex_;
};

// Keeps the events, for tests.
class RecordingAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name;
    AnalyticsParameters parameters;
  };
  void logEvent(const std::string& name, const AnalyticsParameters& parameters) override {
    std::lock_guard lock(mutex_);
    events_.push_back({name, parameters});
  }
  std::vector<Event> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

}  // namespace quillby
