/*
 * Writes locale choices and non-empty texts to the log; the mutex guards only the stored tag,
 * which is handed out as a copy.
 */
#include "platform/speech/LoggingVoice.hpp"

#include "platform/engine/Log.hpp"

namespace quillby {

void LoggingVoice::initialise(std::string_view localeTag) {
  {
    std::lock_guard lock(mutex_);
    localeTag_ = std::string(localeTag);
  }
  // Logged from the parameter, after the lock is released.
  log_.info("Speech voice: " + std::string(localeTag));
}

void LoggingVoice::speak(std::string_view text) {
  if (text.empty()) return;
  log_.info("Speech: " + std::string(text));
}

std::string LoggingVoice::localeTag() const {
  std::lock_guard lock(mutex_);
  return localeTag_;
}

}  // namespace quillby
