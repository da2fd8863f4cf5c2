#include "platform/audio/OutputOnDemand.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {

OutputOnDemand::OutputOnDemand(Mixer& mixer, AudioOutput& output, Log& log, double quietSeconds)
    : mixer_(mixer), output_(output), log_(log), quietSeconds_(quietSeconds) {}

OutputOnDemand::~OutputOnDemand() {
  if (started_) mixer_.setOnSound(nullptr);
}

bool OutputOnDemand::start() {
  std::lock_guard lock(mutex_);
  if (started_ || !connectMixer(mixer_, output_)) return false;
  started_ = true;
  mixer_.setOnSound([this] { wake(); });
  return true;
}

void OutputOnDemand::closeWhenQuiet(double now) {
  std::lock_guard lock(mutex_);
  if (!started_ || !output_.isOpen()) return;
  // Asked under the lock a waking sound takes too: a sound started now is either seen here or
  // opens the output again once it is closed.
  if (!mixer_.silent() || lastSound_ < 0) {
    lastSound_ = now;
    return;
  }
  if (now - lastSound_ < quietSeconds_) return;
  output_.close();
  lastSound_ = -1;
}

bool OutputOnDemand::isOpen() const {
  std::lock_guard lock(mutex_);
  return output_.isOpen();
}

void OutputOnDemand::wake() {
  {
    std::lock_guard lock(mutex_);
    // A sound short enough to end between two checks still counts as heard at the next one.
    lastSound_ = -1;
    if (output_.isOpen() || connectMixer(mixer_, output_)) return;
  }
  log_.error("Audio: the sound device cannot be opened again; the sound is not played");
  mixer_.stopAll();
}

}  // namespace quillby
