#pragma once

#include <filesystem>
#include <optional>

namespace quillby {

class Log;
class Microphone;

// One word or sentence recording of a custom list: the first microphone records into a looping
// clip of ten seconds, and stopping writes the whole clip as a 16-bit PCM WAV file (the part not
// yet recorded is silence).
class ListRecorder final {
 public:
  static constexpr int kSeconds = 10;
  // The new-list screen records at 22100 Hz, the list editor's sentences at 44100 Hz.
  static constexpr int kNewListFrequency = 22100;
  static constexpr int kEditorFrequency = 44100;

  ListRecorder(Microphone* microphone, Log& log, int frequency);

  // False (logged) when no capture device opens.
  bool start();
  bool recording() const;
  // Ends the recording and writes the clip to `path`. False when nothing was recording, the list's
  // names give no path, or the file cannot be written (a full disk, a folder without write access):
  // the caller must not count the recording as made.
  bool stopInto(const std::optional<std::filesystem::path>& path);
  // Ends a recording without writing it.
  void cancel();

 private:
  Microphone* microphone_;
  Log& log_;
  int frequency_;
};

}  // namespace quillby
