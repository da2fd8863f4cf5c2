#include "platform/engine/Image.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/PictureCodec.hpp"

namespace quillby {

// The file is replaced whole (written under another name, then renamed), so a new time or size
// means a new picture; a file half written in place is caught when its size settles.
void Image::refreshFile(const std::filesystem::path& dataFolder, const PictureCodec* codec,
                        Log* log, double deltaSeconds) {
  if (file_.empty()) return;
  sinceFileCheck_ += deltaSeconds;
  if (sinceFileCheck_ < kFileCheckSeconds && fileStampRead_) return;
  sinceFileCheck_ = 0;
  const std::filesystem::path name(file_);
  if (name.is_absolute() || name.lexically_normal().string().starts_with("..")) {
    if (log != nullptr && !fileStampRead_)
      log->error("picture " + file_ + " is outside the data folder");
    fileStampRead_ = true;
    pixels_ = std::make_shared<const Picture>();
    return;
  }
  const auto path = dataFolder / name;
  std::error_code error;
  FileStamp stamp;
  stamp.present = std::filesystem::is_regular_file(path, error);
  if (stamp.present) {
    stamp.time = std::filesystem::last_write_time(path, error);
    stamp.size = std::filesystem::file_size(path, error);
  }
  if (fileStampRead_ && stamp == fileStamp_) return;
  fileStamp_ = stamp;
  fileStampRead_ = true;
  std::optional<Picture> loaded;
  if (stamp.present && codec != nullptr) loaded = codec->load(path);
  if (!loaded && log != nullptr)
    log->error("picture " + file_ +
               (stamp.present ? " is not a PNG or JPEG picture" : " is missing") +
               ": nothing is shown");
  pixels_ = std::make_shared<const Picture>(loaded ? std::move(*loaded) : Picture());
}

}  // namespace quillby
