/*
 * Shows the camera's newest frame on each update and, on a press, saves one frame as the selected
 * child's scan photo. The feed is opened in start and given up for good when it fails, after which
 * update and photo return at once. Saving runs on a worker whose future, saving_, doubles as the
 * busy mark for the photo button.
 */
#include "lists/MobileCam.hpp"

#include "core/login.hpp"
#include "lists/ScanPhoto.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/PictureCodec.hpp"
#include "platform/engine/WholeFile.hpp"

namespace quillby {

MobileCam::MobileCam() {
  handle("photo", &MobileCam::photo);
}

// A photo being written is waited for, so that no worker outlives the screen.
MobileCam::~MobileCam() {
  // The future is valid only between the start of a write and the get() in capture; waiting on an
  // invalid one is undefined.
  if (saving_.valid()) saving_.wait();
}

void MobileCam::start() {
  photocounter = 0;
  object("noCameraText").setActive(false);
  Camera* camera = services().camera;
  const std::vector<std::string> names = camera ? camera->names() : std::vector<std::string>{};
  const auto chosen = backCamera(names);
  if (chosen) feed_ = camera->open(*chosen, kRequestedWidth, kRequestedHeight);
  camAvailable = feed_ != nullptr;
  if (!camAvailable) showNoCamera();
}

void MobileCam::showNoCamera() {
  camAvailable = false;
  feed_.reset();
  object("background").setActive(false);
  object("noCameraText").setActive(true);
}

void MobileCam::update() {
  if (!camAvailable) return;
  if (feed_->failed()) return showNoCamera();
  const auto frame = feed_->latestFrame();
  // An unchanged revision means the picture is already on screen, so the pixels are not handed
  // over again.
  if (frame == nullptr || frame->revision == shownRevision_) return;
  shownRevision_ = frame->revision;
  component<Image>("background").showPixels(*frame);
}

void MobileCam::photo() {
  if (!camAvailable || saving_.valid()) return;
  object("instructionsImage").setActive(false);
  object("photoImage").setActive(true);
  ++photocounter;
  startRoutine(capture());
}

// The picture is taken once the frame has been drawn, then written whole on a worker thread.
Routine MobileCam::capture() {
  co_await endOfFrame();
  // The feed is looked up again after the wait, because update may have met a failed camera and
  // reset it in between.
  const auto frame = feed_ ? feed_->latestFrame() : nullptr;
  if (frame == nullptr) co_return;
  const std::string name = scanPhotoName(login::selectedChild);
  const PictureCodec* codec = services().pictures;
  // The worker gets its own copies of the codec pointer, the frame handle and the path, so it
  // reads no member of the screen.
  saving_ = std::async(std::launch::async, [codec, frame, file = services().dataFolder / name] {
    return writeWholeFile(file, [&](const std::filesystem::path& temporary) {
      return codec->savePng(*frame, temporary);
    });
  });
  co_await until(
      [this] { return saving_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  // Taking the result also empties the future, which is what lets photo() accept the next press.
  if (!saving_.get()) services().log->error("The scan photo could not be written");
  component<Image>("photoImage").showFile(name);
  object("Button_Annotate").setActive(true);
}

}  // namespace quillby
