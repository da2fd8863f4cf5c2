/*
 * Plays the part of a camera by passing pictures through a State that the camera and its feeds
 * share. Shared ownership lets a feed outlive its camera, and a picture shown reaches all feeds at
 * once.
 */
#include "platform/camera/FakeCamera.hpp"

namespace quillby {

class FakeCameraFeed final : public CameraFeed {
 public:
  explicit FakeCameraFeed(std::shared_ptr<FakeCamera::State> state) : state_(std::move(state)) {}
  std::shared_ptr<const Picture> latestFrame() const override {
    std::lock_guard lock(state_->mutex);
    return state_->frame;
  }
  // Nothing resets the flag, so feeds opened after fail() report failure too.
  bool failed() const override { return state_->failed; }

 private:
  std::shared_ptr<FakeCamera::State> state_;
};

std::unique_ptr<CameraFeed> FakeCamera::open(std::size_t index, int, int) {
  if (refuseOpen || index >= cameraNames.size()) return nullptr;
  ++opened_;
  lastIndex_ = index;
  if (!frame.empty()) show(frame);
  return std::make_unique<FakeCameraFeed>(state_);
}

void FakeCamera::show(Picture picture) {
  std::lock_guard lock(state_->mutex);
  state_->frame = picture.empty() ? nullptr : std::make_shared<const Picture>(std::move(picture));
}

}  // namespace quillby
