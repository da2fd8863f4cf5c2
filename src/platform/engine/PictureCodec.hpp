#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/engine/Picture.hpp"

namespace quillby {

// PNG and JPEG files to pixels and back. A file that is missing, cut short or not a picture gives
// nullopt, never a crash. Both calls may run on any thread.
class PictureCodec {
 public:
  virtual ~PictureCodec() = default;
  virtual std::optional<Picture> load(const std::filesystem::path& file) const = 0;
  // The PNG file's bytes of `picture`; nullopt for an empty picture or a failed encoding.
  virtual std::optional<std::vector<std::uint8_t>> encodePng(const Picture& picture) const = 0;
  // Writes `picture` as PNG to `file` as it stands (callers that need a whole file or none write
  // to a temporary name first); false when it cannot be encoded or written.
  bool savePng(const Picture& picture, const std::filesystem::path& file) const;
};

}  // namespace quillby
