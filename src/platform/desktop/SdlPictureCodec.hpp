#pragma once

#include "platform/engine/PictureCodec.hpp"

namespace quillby {

// PNG and JPEG decoded through SDL_image; PNG encoded with zlib at its fastest level.
class SdlPictureCodec final : public PictureCodec {
 public:
  std::optional<Picture> load(const std::filesystem::path& file) const override;
  std::optional<std::vector<std::uint8_t>> encodePng(const Picture& picture) const override;
};

}  // namespace quillby
