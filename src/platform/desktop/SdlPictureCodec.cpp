#include "platform/desktop/SdlPictureCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quillby {

namespace {

// The file's bytes when it begins as a PNG or a JPEG does. Anything else is turned away before
// SDL sees it: SDL keeps the text of an error in storage of the thread that met it, which a
// worker thread never gives back.
std::optional<std::string> pictureBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const bool png = bytes.starts_with("\x89PNG\r\n\x1a\n");
  const bool jpeg = bytes.starts_with("\xff\xd8\xff");
  if (!png && !jpeg) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<Picture> SdlPictureCodec::load(const std::filesystem::path& file) const {
  const auto bytes = pictureBytes(file);
  if (!bytes) return std::nullopt;
  SDL_Surface* loaded =
      IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (converted == nullptr) return std::nullopt;
  Picture picture(converted->w, converted->h, {});
  picture.rgba.resize(picture.byteCount());
  const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
  SDL_LockSurface(converted);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(picture.rgba.data() + row * y,
                static_cast<const std::uint8_t*>(converted->pixels) +
                    static_cast<std::size_t>(converted->pitch) * y,
                row);
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  if (picture.empty()) return std::nullopt;
  return picture;
}

// Encoded into memory: SDL keeps the text of an error in storage of the thread that met it, which
// a worker thread never gives back, so files are written with the standard library.
std::optional<std::vector<std::uint8_t>> SdlPictureCodec::encodePng(const Picture& picture) const {
  if (picture.empty()) return std::nullopt;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
      picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return std::nullopt;
  // Room for the pixels stored without compression, a filter byte per row and the chunks.
  std::vector<std::uint8_t> encoded(picture.byteCount() + picture.height * 8 + 65536);
  SDL_RWops* memory = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
  const bool saved = memory != nullptr && IMG_SavePNG_RW(surface, memory, 0) == 0;
  const Sint64 size = memory != nullptr ? SDL_RWtell(memory) : 0;
  if (memory != nullptr) SDL_RWclose(memory);
  SDL_FreeSurface(surface);
  if (!saved || size <= 0) return std::nullopt;
  encoded.resize(static_cast<std::size_t>(size));
  return encoded;
}

}  // namespace quillby
