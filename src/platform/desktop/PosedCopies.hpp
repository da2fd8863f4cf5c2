#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/desktop/DrawList.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace quillby {

// In software, turning, mirroring or stretching a texture resamples every pixel of it at each
// copy, and a figure that sways, squashes or faces the other way draws its parts in the same few
// poses over and over. Here each pose of a part (its texture, source rect, drawn size, angle,
// pivot and flip) is drawn once by the renderer into a texture of its own, holding the posed
// pixels as they are, and from then on the part is drawn as a plain copy of that: the same
// pixels, since a pose is the same wherever its target lies, blended and tinted as the part
// would have been.
//
// Copies are keyed by their texture's address: whoever frees a texture that may have been posed
// says so (`forget`, `keepOnly`, `clear`), so that a new texture at that address is not drawn
// from an old copy. Copies not drawn for a while are freed, and past `byteLimit` a new copy takes
// the room of those not drawn lately; when there are none, the part is posed at each copy as
// before.
class PosedCopies final {
 public:
  static constexpr std::size_t kDefaultByteLimit = 8u << 20;
  // Milliseconds of a steady clock.
  using Clock = std::function<std::uint64_t()>;
  explicit PosedCopies(SDL_Renderer* renderer, std::size_t byteLimit = kDefaultByteLimit,
                       Clock clock = {});
  ~PosedCopies();
  PosedCopies(const PosedCopies&) = delete;
  PosedCopies& operator=(const PosedCopies&) = delete;

  // Makes the copies that the posed parts among `commands` lack. It draws into textures of its
  // own, so it is called before the frame's clip is set.
  void prepare(const std::vector<const DrawCommand*>& commands);
  // `command` as a plain copy of its pose (written into `scratch`), or `command` itself when it
  // is not a posed part or its pose has no copy.
  const DrawCommand& drawnAs(const DrawCommand& command, DrawCommand& scratch) const;

  void forget(SDL_Texture* texture);
  // Forgets every copy whose texture is not in `textures`.
  void keepOnly(const std::set<SDL_Texture*>& textures);
  void clear();

  std::size_t size() const { return copies_.size(); }
  std::size_t bytes() const { return bytes_; }
  // How many copies were ever made (a pose drawn again is not made again).
  std::size_t made() const { return made_; }

 private:
  // What a pose's pixels depend on; not where its target lies.
  using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, float, bool, int, int, int>;
  struct Copy {
    SDL_Texture* texture = nullptr;
    // The copy's top-left corner from the target's.
    int offsetX = 0, offsetY = 0;
    int width = 0, height = 0;
    std::uint64_t lastDrawn = 0;
    static std::size_t bytesOf(int width, int height) {
      return static_cast<std::size_t>(width) * height * 4;
    }
    std::size_t bytes() const { return bytesOf(width, height); }
  };
  // A posed part drawn other than as a plain copy at its own size.
  static bool isPosed(const DrawCommand& command);
  static Key keyOf(const DrawCommand& command);
  // The copy of `command`'s pose, the size of `box` (its unclipped bounds).
  Copy make(const DrawCommand& command, const PixelRect& box) const;
  // Frees copies not drawn lately until `bytes` more fit the limit; false when they do not.
  bool makeRoom(std::size_t bytes, std::uint64_t now);
  void freeUndrawnSince(std::uint64_t time);
  void freeWhere(const std::function<bool(const Key&, const Copy&)>& freed);

  SDL_Renderer* renderer_;
  std::size_t byteLimit_;
  Clock clock_;
  std::map<Key, Copy> copies_;
  std::size_t bytes_ = 0;
  std::size_t made_ = 0;
};

}  // namespace quillby
