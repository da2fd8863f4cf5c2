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

// Turning or mirroring a texture in software resamples every pixel of it at each copy, the
// dearest copy there is, and a figure that sways copies the same parts at the same few angles
// over and over. Here each turn of a texture (its source rect, drawn size, angle, pivot and
// flip) is made once, into a texture of its own holding the turned pixels as they are, and from
// then on the command is drawn as a plain copy of it: the same pixels, since a turn is the same
// wherever its target lies and the copy is blended and tinted as the turn would have been.
//
// Copies are keyed by their texture's address: whoever frees a texture that may have been turned
// says so (`forget`, `keepOnly`, `clear`), so that a new texture at that address is not drawn
// from an old copy. Copies not drawn for a while are freed, and none is made past `byteLimit`
// (the command is then turned at each copy as before).
class TurnedCopies final {
 public:
  static constexpr std::size_t kDefaultByteLimit = 8u << 20;
  explicit TurnedCopies(SDL_Renderer* renderer, std::size_t byteLimit = kDefaultByteLimit)
      : renderer_(renderer), byteLimit_(byteLimit) {}
  ~TurnedCopies();
  TurnedCopies(const TurnedCopies&) = delete;
  TurnedCopies& operator=(const TurnedCopies&) = delete;

  // Makes the copies that the turned or mirrored ones among `commands` lack. It draws into
  // textures of its own, so it is called before the frame's clip is set.
  void prepare(const std::vector<const DrawCommand*>& commands);
  // `command` as a plain copy of its turned copy (written into `scratch`), or `command` itself
  // when it is not turned or has no copy.
  const DrawCommand& drawnAs(const DrawCommand& command, DrawCommand& scratch) const;

  void forget(SDL_Texture* texture);
  // Forgets every copy whose texture is not in `textures`.
  void keepOnly(const std::set<SDL_Texture*>& textures);
  void clear();

  std::size_t size() const { return copies_.size(); }
  std::size_t bytes() const { return bytes_; }
  // How many copies were ever made (a copy drawn again is not made again).
  std::size_t made() const { return made_; }

 private:
  // What a turn's pixels depend on; not where its target lies.
  using Key = std::tuple<SDL_Texture*, int, int, int, int, int, int, float, bool, int, int, int>;
  struct Copy {
    SDL_Texture* texture = nullptr;
    // The copy's top-left corner from the target's.
    int offsetX = 0, offsetY = 0;
    int width = 0, height = 0;
    std::uint64_t lastDrawn = 0;
  };
  static bool isTurned(const DrawCommand& command);
  static Key keyOf(const DrawCommand& command);
  Copy make(const DrawCommand& command) const;
  void freeUndrawnSince(std::uint64_t time);
  void freeWhere(const std::function<bool(const Key&, const Copy&)>& freed);

  SDL_Renderer* renderer_;
  std::size_t byteLimit_;
  std::map<Key, Copy> copies_;
  std::size_t bytes_ = 0;
  std::size_t made_ = 0;
};

}  // namespace quillby
