/*
 * Picks a camera by name alone, giving an index that Camera::open() takes.
 */
#include "platform/camera/Camera.hpp"

namespace quillby {

std::optional<std::size_t> backCamera(std::span<const std::string> names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] != "Front Camera") return i;
  return std::nullopt;
}

}  // namespace quillby
