/*
 * Encodes before opening the file, so a picture that can't be encoded leaves an existing file
 * untouched.
 */
#include "platform/engine/PictureCodec.hpp"

#include <fstream>

namespace quillby {

bool PictureCodec::savePng(const Picture& picture, const std::filesystem::path& file) const {
  const auto encoded = encodePng(picture);
  if (!encoded) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(encoded->data()),
            static_cast<std::streamsize>(encoded->size()));
  // Closing flushes buffered bytes, so a late write error shows in the result.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace quillby
