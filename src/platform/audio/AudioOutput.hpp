#pragma once

#include <cstddef>
#include <functional>

namespace quillby {

// Where mixed sound goes: a sound device, or a sink that keeps it. An open output pulls sound by
// calling its render function, from its own thread, for `frames` interleaved frames at the
// frequency and channel count it was opened with. The render function must fill every sample.
class AudioOutput {
 public:
  using Render = std::function<void(float* out, std::size_t frames)>;

  virtual ~AudioOutput() = default;

  // Starts pulling sound through `render`. False (and nothing pulled) when the output cannot be
  // opened or is already open.
  virtual bool open(int frequency, int channels, Render render) = 0;
  // Stops pulling; when it returns, `render` is no longer being called and will not be again.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
};

}  // namespace quillby
