#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/Picture.hpp"

namespace quillby {

class Log;
class PictureCodec;

// A filled, optionally rounded rect, or a picture tinted by the colour: a sprite (an asset path
// such as "pictures/apple.svg"), a PNG or JPEG file of the data folder (read again whenever the
// file changes) or pixels that code hands in (a camera preview, each frame). Pointer presses stop
// at images that are raycast targets.
class Image final : public Component {
 public:
  std::string sprite;
  Colour colour{1, 1, 1, 1};
  float cornerRadius = 0;
  float borderWidth = 0;
  Colour borderColour{0, 0, 0, 0};
  float shadowOffset = 0;  // a soft drop shadow below, in canvas units
  bool preserveAspect = true;
  bool raycastTarget = true;

  // The data folder's picture file shown, as a name inside the data folder; empty for none. A
  // missing or damaged file shows nothing (and is logged once).
  const std::string& file() const { return file_; }
  void showFile(std::string name) {
    file_ = std::move(name);
    fileStamp_ = {};
    fileStampRead_ = false;
    sinceFileCheck_ = kFileCheckSeconds;
    pixels_.reset();
    showRequests_.fetch_add(1, std::memory_order_relaxed);
  }
  // Pixels to show in place of the sprite; an empty picture shows nothing.
  void showPixels(Picture picture) {
    file_.clear();
    pixels_ = std::make_shared<const Picture>(std::move(picture));
    showRequests_.fetch_add(1, std::memory_order_relaxed);
  }
  const std::shared_ptr<const Picture>& pixels() const { return pixels_; }
  // Shows a picture file or pixels rather than the sprite.
  bool showsPixels() const { return !file_.empty() || pixels_ != nullptr; }
  // How many times an image has been given a file or pixels so far: the engine looks for the
  // images that show them again only when this or the tree changed.
  static std::uint64_t showRequests() { return showRequests_.load(std::memory_order_relaxed); }

  // How often a shown file is looked at for changes.
  static constexpr double kFileCheckSeconds = 0.5;
  // Reads the file again when its time or size changed; the engine calls it every frame.
  void refreshFile(const std::filesystem::path& dataFolder, const PictureCodec* codec, Log* log,
                   double deltaSeconds);

  std::unique_ptr<Component> cloneFor(GameObject&) const override {
    return std::make_unique<Image>(*this);
  }

 private:
  struct FileStamp {
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool present = false;
    bool operator==(const FileStamp&) const = default;
  };
  std::string file_;
  FileStamp fileStamp_;
  bool fileStampRead_ = false;
  double sinceFileCheck_ = 0;
  std::shared_ptr<const Picture> pixels_;
  static inline std::atomic<std::uint64_t> showRequests_{0};
};

}  // namespace quillby
