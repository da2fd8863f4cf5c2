#pragma once

#include <filesystem>
#include <optional>

#include "platform/engine/Picture.hpp"

namespace quillby {

// PNG and JPEG files to pixels and back. A file that is missing, cut short or not a picture gives
// nullopt, never a crash. Both calls may run on any thread.
class PictureCodec {
 public:
  virtual ~PictureCodec() = default;
  virtual std::optional<Picture> load(const std::filesystem::path& file) const = 0;
  // Writes `picture` as PNG to `file` as it stands (callers that need a whole file or none write
  // to a temporary name first); false when it cannot be written.
  virtual bool savePng(const Picture& picture, const std::filesystem::path& file) const = 0;
};

}  // namespace quillby
