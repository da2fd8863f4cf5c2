#pragma once

#include <string>
#include <string_view>

namespace quillby {

// The device's own text-to-speech voice. Screens initialise it with a locale tag ("en-US",
// "fr-FR", ...) and queue texts; speaking never blocks the frame loop.
class DeviceVoice {
 public:
  virtual ~DeviceVoice() = default;

  // Selects the voice of the language of `localeTag`; later texts are spoken in it.
  virtual void initialise(std::string_view localeTag) = 0;
  // Queues `text` to be spoken after what is already queued.
  virtual void speak(std::string_view text) = 0;
  // Drops what is queued and stops the text being spoken.
  virtual void stop() = 0;
  virtual bool isSpeaking() const = 0;
  // The locale tag of the last initialisation, empty before the first.
  virtual std::string localeTag() const = 0;
};

}  // namespace quillby
