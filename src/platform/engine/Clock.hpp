#pragma once

#include <chrono>
#include <mutex>

namespace quillby {

using TimePoint = std::chrono::system_clock::time_point;

// The one source of the current UTC date and time. Screens never read the system clock directly,
// so that tests and scripted runs can set the day.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
  // Frame time passing; a settable clock moves on with it, the system clock ignores it.
  virtual void advance(std::chrono::duration<double> elapsed) {}
};

class SystemClock final : public Clock {
 public:
  TimePoint now() const override { return std::chrono::system_clock::now(); }
};

// A clock that shows what it was set to, moved on by frame time.
class SettableClock final : public Clock {
 public:
  explicit SettableClock(TimePoint start = {}) : now_(start) {}
  TimePoint now() const override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  void set(TimePoint when) {
    std::lock_guard lock(mutex_);
    now_ = when;
  }
  void advance(std::chrono::duration<double> elapsed) override {
    std::lock_guard lock(mutex_);
    now_ += std::chrono::duration_cast<TimePoint::duration>(elapsed);
  }

 private:
  mutable std::mutex mutex_;
  TimePoint now_;
};

// The day of the year of a UTC time, 1 for the first of January.
int utcDayOfYear(TimePoint when);
// The UTC calendar year of `when`.
int utcYear(TimePoint when);

// Parses "2026-12-27T08:30:00Z" (or without the time, or without "Z"); false on malformed text.
bool parseUtcTime(std::string_view text, TimePoint& result);

}  // namespace quillby
