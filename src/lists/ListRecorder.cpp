/*
 * Records one clip at a time from a microphone it is handed and writes it to a path the caller
 * chooses. A null microphone is accepted: start and stopInto then return false, and recording and
 * cancel do nothing harmful to the caller's flow.
 */
#include "lists/ListRecorder.hpp"

#include "platform/audio/Microphone.hpp"
#include "platform/audio/WavFile.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {

ListRecorder::ListRecorder(Microphone* microphone, Log& log, int frequency)
    : microphone_(microphone), log_(log), frequency_(frequency) {}

bool ListRecorder::start() {
  if (microphone_ == nullptr) {
    log_.error("A recording was asked for on a platform without a microphone");
    return false;
  }
  return microphone_->start("", Looping::Loop, kSeconds, frequency_);
}

bool ListRecorder::recording() const {
  return microphone_ != nullptr && microphone_->isRecording();
}

bool ListRecorder::stopInto(const std::optional<std::filesystem::path>& path) {
  if (microphone_ == nullptr) return false;
  // The recording is ended before the path is looked at, so a list without a usable file name
  // still stops the microphone; the clip is then dropped.
  const std::optional<AudioClip> clip = microphone_->end();
  if (!clip) {
    log_.error("A recording was stopped that had not started");
    return false;
  }
  if (!path) {
    log_.error("A recording was not written: the list's names give no file name");
    return false;
  }
  return saveWav(*path, *clip, log_);
}

void ListRecorder::cancel() {
  if (recording()) microphone_->end();
}

}  // namespace quillby
