/*
 * Passes drawn frames from the main thread to one worker that writes them as files. A request
 * waits until frameDrawn pairs it with a picture and queues a job under the mutex; the worker
 * takes jobs in order and reports through the call's atomic state.
 */
#include "platform/engine/ScreenCapture.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/PictureCodec.hpp"
#include "platform/engine/WholeFile.hpp"

namespace quillby {

// The worker starts here, so its member is declared last, after the mutex, condition and queue it
// uses.
ScreenCapture::ScreenCapture(const PictureCodec& codec, Log& log)
    : codec_(codec), log_(log), worker_([this] { work(); }) {}

ScreenCapture::~ScreenCapture() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  // These requests never got a frame; failing them lets anyone polling see them done.
  for (auto& call : waiting_) call->state_ = CaptureCall::State::Failed;
}

std::shared_ptr<CaptureCall> ScreenCapture::captureNextFrame(std::filesystem::path file) {
  auto call = std::make_shared<CaptureCall>(std::move(file));
  waiting_.push_back(call);
  return call;
}

void ScreenCapture::frameDrawn(Picture frame) {
  if (waiting_.empty()) return;
  // Requests made before the same frame share one read-only picture.
  auto shared = std::make_shared<const Picture>(std::move(frame));
  {
    std::lock_guard lock(mutex_);
    for (auto& call : waiting_) jobs_.push_back({shared, call});
  }
  waiting_.clear();
  wake_.notify_one();
}

void ScreenCapture::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Testing the queue rather than the stop flag drains remaining jobs before the thread ends.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    write(job);
  }
}

void ScreenCapture::write(const Job& job) {
  const auto& file = job.call->file();
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const bool written =
      !job.frame->empty() && writeWholeFile(file, [&](const std::filesystem::path& temporary) {
        return codec_.savePng(*job.frame, temporary);
      });
  if (!written) log_.error("the screen capture " + file.string() + " could not be written");
  job.call->state_ = written ? CaptureCall::State::Written : CaptureCall::State::Failed;
}

}  // namespace quillby
