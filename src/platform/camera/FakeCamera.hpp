#pragma once

#include <atomic>
#include <mutex>

#include "platform/camera/Camera.hpp"

namespace quillby {

// Cameras for tests: the names given, each showing `frame` once opened (none when empty).
// `fail()` makes the open feeds report a failure; `refuseOpen` makes open() fail.
class FakeCamera final : public Camera {
 public:
  std::vector<std::string> cameraNames;
  Picture frame;
  bool refuseOpen = false;

  std::vector<std::string> names() override { return cameraNames; }
  std::unique_ptr<CameraFeed> open(std::size_t index, int width, int height) override;

  // Hands the open feeds a new frame.
  void show(Picture picture);
  void fail() { state_->failed = true; }
  std::size_t opened() const { return opened_; }
  std::size_t lastIndex() const { return lastIndex_; }

 private:
  struct State {
    mutable std::mutex mutex;
    std::shared_ptr<const Picture> frame;
    std::atomic<bool> failed{false};
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::size_t opened_ = 0;
  std::size_t lastIndex_ = 0;
  friend class FakeCameraFeed;
};

}  // namespace quillby
