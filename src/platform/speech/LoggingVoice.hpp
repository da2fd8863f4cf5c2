#pragma once

#include <mutex>
#include <string>

#include "platform/speech/DeviceVoice.hpp"

namespace quillby {

class Log;

// A voice that only writes what it would say to the log, for runs without speech.
class LoggingVoice final : public DeviceVoice {
 public:
  explicit LoggingVoice(Log& log) : log_(log) {}

  void initialise(std::string_view localeTag) override;
  void speak(std::string_view text) override;
  void stop() override {}
  bool isSpeaking() const override { return false; }
  std::string localeTag() const override;

 private:
  Log& log_;
  mutable std::mutex mutex_;
  std::string localeTag_;
};

}  // namespace quillby
