#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/Looping.hpp"

namespace quillby {

// Records from a capture device into a mono clip of fixed length, in the background between
// start and end. A machine without a microphone is a normal state: devices() is empty and start()
// refuses with a log line. One recording runs at a time.
class Microphone {
 public:
  virtual ~Microphone() = default;

  // The capture devices' names, the default first; empty when there is none.
  virtual std::vector<std::string> devices() const = 0;
  // Starts recording from `device` (empty means the first device) into a silent clip of
  // `lengthSeconds` at `frequency`. A looping recording carries on from the clip's start when it
  // reaches the end; otherwise recording stops there. False when the device is unknown, a
  // recording is running, or the device cannot be opened.
  virtual bool start(const std::string& device, Looping looping, int lengthSeconds,
                     int frequency) = 0;
  virtual bool isRecording() const = 0;
  // The frame of the clip the next captured sample goes to.
  virtual std::size_t position() const = 0;
  // A copy of the clip as recorded so far, when a recording was started and not yet ended.
  virtual std::optional<AudioClip> clip() const = 0;
  // Stops recording and hands over the whole clip: its full length, silent where nothing was
  // recorded, in the order it was heard (after a looping recording wrapped, the oldest sample kept
  // comes first). Empty when no recording was started.
  virtual std::optional<AudioClip> end() = 0;
};

}  // namespace quillby
