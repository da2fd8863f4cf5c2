#pragma once

#include <future>
#include <memory>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class CameraFeed;
class Image;
struct Picture;

// The scan screen's camera: the live picture of the first camera not named "Front Camera" fills
// the background; the photo button keeps the picture shown as the child's scan photo, shows it and
// offers the scan button. Without a usable camera there is no picture, the photo button does
// nothing and a short message says so.
class MobileCam final : public Behaviour {
 public:
  MobileCam();
  ~MobileCam() override;
  void start() override;
  void update() override;

  // Takes a photo; nothing while there is no picture or the last photo is still being written.
  void photo();
  bool writingPhoto() const { return saving_.valid(); }

  bool camAvailable = false;
  int photocounter = 0;

  // The size asked of the camera; the photo keeps the camera's own.
  static constexpr int kRequestedWidth = 1280;
  static constexpr int kRequestedHeight = 720;

 private:
  Routine capture();
  void showNoCamera();

  std::unique_ptr<CameraFeed> feed_;
  std::uint64_t shownRevision_ = 0;
  std::future<bool> saving_;
};

}  // namespace quillby
