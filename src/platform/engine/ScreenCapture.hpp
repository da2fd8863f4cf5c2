#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Picture.hpp"

namespace quillby {

class Log;
class PictureCodec;

// One asked-for capture. The screen polls it over frames (`co_await until([&] { return
// call->done(); })`); it turns done on the main thread's next look after the file is whole.
class CaptureCall final {
 public:
  explicit CaptureCall(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& file() const { return file_; }
  bool done() const { return state_ != State::Waiting; }
  // The file is there, complete.
  bool written() const { return state_ == State::Written; }

 private:
  friend class ScreenCapture;
  enum class State { Waiting, Written, Failed };
  std::filesystem::path file_;
  std::atomic<State> state_{State::Waiting};
};

// Writes the next drawn frame to PNG files. A behaviour asks with `captureNextFrame`; the front
// end, which reads `wantsFrame()` to draw a frame even when nothing else changed, hands each drawn
// frame to `frameDrawn` while one is wanted. Encoding runs on a worker thread, so the frame loop
// never waits for it; the file appears under its name only once whole. A folder that cannot be
// written is one log line and a failed call.
class ScreenCapture final {
 public:
  ScreenCapture(const PictureCodec& codec, Log& log);
  // Finishes the captures already handed over, then joins the worker.
  ~ScreenCapture();
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;

  std::shared_ptr<CaptureCall> captureNextFrame(std::filesystem::path file);
  bool wantsFrame() const { return !waiting_.empty(); }
  void frameDrawn(Picture frame);

 private:
  struct Job {
    std::shared_ptr<const Picture> frame;
    std::shared_ptr<CaptureCall> call;
  };
  void work();
  void write(const Job& job);

  const PictureCodec& codec_;
  Log& log_;
  std::vector<std::shared_ptr<CaptureCall>> waiting_;  // main thread only
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace quillby
