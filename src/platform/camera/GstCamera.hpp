#pragma once

#include <chrono>
#include <string>

#include "platform/camera/Camera.hpp"

namespace quillby {

class Log;
struct GstLibrary;

// The desktop's cameras through GStreamer: the device monitor lists the video sources (V4L2
// devices, or the desktop's PipeWire cameras) by their display names, and an open camera runs a
// pipeline that converts its frames to RGBA for the screen.
//
// With `testSource` set, the only camera is "Test Camera", a moving test picture at the size
// asked for, so that scripted runs and tests need no device.
class GstCamera final : public Camera {
 public:
  GstCamera(Log& log, bool testSource);
  ~GstCamera() override;
  GstCamera(const GstCamera&) = delete;
  GstCamera& operator=(const GstCamera&) = delete;

  std::vector<std::string> names() override;
  std::unique_ptr<CameraFeed> open(std::size_t index, int width, int height) override;

  static constexpr const char* kTestCameraName = "Test Camera";
  // How long open() waits for a started camera's first frame.
  static constexpr std::chrono::milliseconds kFirstFramePatience{1500};

 private:
  struct Devices;
  bool initialised();

  Log& log_;
  bool testSource_;
  bool tried_ = false;
  bool initialised_ = false;
  std::unique_ptr<GstLibrary> gst_;
  std::unique_ptr<Devices> devices_;
};

}  // namespace quillby
