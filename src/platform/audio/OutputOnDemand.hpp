#pragma once

#include <mutex>

#include "platform/audio/AudioOutput.hpp"

namespace quillby {

class Log;
class Mixer;

// Keeps a sound device open only while the mixer has something to play. An open device pulls
// sound a hundred times a second even when all of it is silence, waking the machine each time:
// after `quietSeconds` without a sound the device is closed, and the next sound opens it again
// before it is mixed, so it is heard from its start.
class OutputOnDemand final {
 public:
  static constexpr double kQuietSeconds = 3.0;
  OutputOnDemand(Mixer& mixer, AudioOutput& output, Log& log, double quietSeconds = kQuietSeconds);
  ~OutputOnDemand();
  OutputOnDemand(const OutputOnDemand&) = delete;
  OutputOnDemand& operator=(const OutputOnDemand&) = delete;

  // Opens the output and from then on keeps it open while the mixer sounds. False when it cannot
  // be opened (nothing is kept then: the mixer can be connected elsewhere).
  bool start();
  // Called from the main loop with the seconds of a steady clock: closes the output once the
  // mixer has been silent for the quiet seconds.
  void closeWhenQuiet(double now);
  bool isOpen() const;

 private:
  // A source started playing: the output opens if it was closed. When it cannot, the sounds are
  // stopped, so that nothing waits for a sound that no device plays.
  void wake();

  Mixer& mixer_;
  AudioOutput& output_;
  Log& log_;
  const double quietSeconds_;
  mutable std::mutex mutex_;
  bool started_ = false;
  double lastSound_ = -1;
};

}  // namespace quillby
