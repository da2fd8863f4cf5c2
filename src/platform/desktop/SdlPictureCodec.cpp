#include "platform/desktop/SdlPictureCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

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

namespace {

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, const char (&type)[5],
                 const std::vector<std::uint8_t>& data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  appendBigEndian(out, static_cast<std::uint32_t>(
                           crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt))));
}

// Each row with the "Sub" filter (each byte less the byte of the pixel to its left), which keeps
// photos and flat screens alike small at zlib's fastest level.
std::vector<std::uint8_t> filteredRows(const Picture& picture) {
  const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
  std::vector<std::uint8_t> rows((row + 1) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* in = picture.rgba.data() + row * y;
    std::uint8_t* out = rows.data() + (row + 1) * y;
    out[0] = 1;
    for (std::size_t i = 0; i < row; ++i)
      out[i + 1] = static_cast<std::uint8_t>(in[i] - (i >= 4 ? in[i - 4] : 0));
  }
  return rows;
}

}  // namespace

// PNG written with zlib at its fastest level: a camera frame of 1280 x 720 encodes in a fraction
// of the time of the default level, for files a little larger.
std::optional<std::vector<std::uint8_t>> SdlPictureCodec::encodePng(const Picture& picture) const {
  if (picture.empty()) return std::nullopt;
  const std::vector<std::uint8_t> rows = filteredRows(picture);
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_SPEED) != Z_OK)
    return std::nullopt;
  packed.resize(packedSize);

  std::vector<std::uint8_t> header;
  appendBigEndian(header, static_cast<std::uint32_t>(picture.width));
  appendBigEndian(header, static_cast<std::uint32_t>(picture.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtered, no interlace
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  return png;
}

}  // namespace quillby
