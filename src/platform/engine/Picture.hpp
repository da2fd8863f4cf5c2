#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace quillby {

// Pixels to show or to save: rows from the top, four bytes a pixel (red, green, blue, alpha), no
// padding. Each content has its own revision, so that the renderer knows when to upload it again.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t revision = nextRevision();

  Picture() = default;
  Picture(int width, int height, std::vector<std::uint8_t> pixels)
      : width(width), height(height), rgba(std::move(pixels)) {}

  bool empty() const { return width <= 0 || height <= 0 || rgba.size() != byteCount(); }
  std::size_t byteCount() const {
    return width > 0 && height > 0 ? static_cast<std::size_t>(width) * height * 4 : 0;
  }

  static std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
  }
};

}  // namespace quillby
