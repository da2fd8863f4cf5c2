#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Picture.hpp"

namespace quillby {

// One camera's live picture while it is open. Frames arrive on the camera's own thread; the
// screen takes the newest one each frame.
class CameraFeed {
 public:
  virtual ~CameraFeed() = default;
  // The newest frame, at the camera's own size (which may differ from the size asked for);
  // nullptr before the first. A new frame has a new revision.
  virtual std::shared_ptr<const Picture> latestFrame() const = 0;
  // The camera stopped with an error (unplugged, taken by another program).
  virtual bool failed() const = 0;
};

// The device's cameras, in the order the platform lists them.
class Camera {
 public:
  virtual ~Camera() = default;
  virtual std::vector<std::string> names() = 0;
  // Starts the camera at `index` of names(), asking for `width` x `height`; nullptr when it
  // cannot be opened.
  virtual std::unique_ptr<CameraFeed> open(std::size_t index, int width, int height) = 0;
};

// A device without cameras (the setting "camera" = "none"): no names, nothing opens.
class NoCameras final : public Camera {
 public:
  std::vector<std::string> names() override { return {}; }
  std::unique_ptr<CameraFeed> open(std::size_t, int, int) override { return nullptr; }
};

// The camera a scan uses: the first whose name is not exactly "Front Camera"; none without one.
std::optional<std::size_t> backCamera(std::span<const std::string> names);

}  // namespace quillby
