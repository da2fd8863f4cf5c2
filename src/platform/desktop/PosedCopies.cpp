#include "platform/desktop/PosedCopies.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/TextureCopy.hpp"

namespace quillby {
namespace {

// A figure's loops come back to each of their poses within 4 s; the poses of a passing reaction
// are freed soon after it.
constexpr std::uint64_t kUndrawnMilliseconds = 5'000;
// Room for a new copy is made from those not drawn for a second at least, the least lately
// drawn first: the poses of a reaction just ended, not those of the loop on screen.
constexpr std::uint64_t kRecentMilliseconds = 1'000;

}  // namespace

PosedCopies::PosedCopies(SDL_Renderer* renderer, std::size_t byteLimit, Clock clock)
    : renderer_(renderer), byteLimit_(byteLimit), clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return SDL_GetTicks64(); };
}

PosedCopies::~PosedCopies() {
  clear();
}

bool PosedCopies::isPosed(const DrawCommand& command) {
  if (!command.posed || command.texture == nullptr || !command.vertices.empty()) return false;
  if (command.angle != 0 || command.flip != 0) return true;
  int width = command.source.width, height = command.source.height;
  if (command.source.empty() &&
      SDL_QueryTexture(command.texture, nullptr, nullptr, &width, &height) != 0)
    return false;
  return width != command.target.width || height != command.target.height;
}

PosedCopies::Key PosedCopies::keyOf(const DrawCommand& command) {
  const PixelRect& from = command.source;
  return {command.texture,
          from.x,
          from.y,
          from.width,
          from.height,
          command.target.width,
          command.target.height,
          command.angle,
          command.pivoted,
          command.pivoted ? command.pivotX : 0,
          command.pivoted ? command.pivotY : 0,
          command.flip};
}

void PosedCopies::prepare(const std::vector<const DrawCommand*>& commands) {
  const std::uint64_t now = clock_();
  for (const DrawCommand* command : commands) {
    if (!isPosed(*command)) continue;
    const Key key = keyOf(*command);
    auto it = copies_.find(key);
    if (it == copies_.end()) {
      const PixelRect box = unclippedBounds(*command);
      if (box.empty() || !makeRoom(Copy::bytesOf(box.width, box.height), now)) continue;
      Copy copy = make(*command, box);
      if (copy.texture == nullptr) continue;
      bytes_ += copy.bytes();
      ++made_;
      it = copies_.emplace(key, copy).first;
    }
    it->second.lastDrawn = now;
  }
  if (now > kUndrawnMilliseconds) freeUndrawnSince(now - kUndrawnMilliseconds);
}

// The pose drawn by the renderer itself, into a clear texture the size of the box it covers, with
// blending off so that the texture holds the posed pixels and their coverage as they are. It is
// untinted: the tint is the copy's, as it would have been the part's.
PosedCopies::Copy PosedCopies::make(const DrawCommand& command, const PixelRect& box) const {
  Copy copy{nullptr, box.x - command.target.x, box.y - command.target.y, box.width, box.height};
  const SDL_Rect source{command.source.x, command.source.y, command.source.width,
                        command.source.height};
  const SDL_Rect target{-copy.offsetX, -copy.offsetY, command.target.width, command.target.height};
  const SDL_Rect* from = command.source.empty() ? nullptr : &source;
  const SDL_Point pivot{command.pivotX, command.pivotY};
  copy.texture = copyOfTexture(renderer_, command.texture, box.width, box.height, 0xFFFFFF, [&] {
    // As the painter would draw it: a plain stretch is not the turn machinery's.
    if (command.angle == 0 && command.flip == 0)
      return SDL_RenderCopy(renderer_, command.texture, from, &target);
    return SDL_RenderCopyEx(renderer_, command.texture, from, &target, command.angle,
                            command.pivoted ? &pivot : nullptr,
                            static_cast<SDL_RendererFlip>(command.flip));
  });
  return copy;
}

const DrawCommand& PosedCopies::drawnAs(const DrawCommand& command, DrawCommand& scratch) const {
  if (!isPosed(command)) return command;
  const auto it = copies_.find(keyOf(command));
  if (it == copies_.end()) return command;
  const Copy& copy = it->second;
  scratch = DrawCommand{};
  scratch.texture = copy.texture;
  scratch.target = {command.target.x + copy.offsetX, command.target.y + copy.offsetY, copy.width,
                    copy.height};
  scratch.colour = command.colour;
  scratch.clipped = command.clipped;
  scratch.clip = command.clip;
  return scratch;
}

void PosedCopies::freeWhere(const std::function<bool(const Key&, const Copy&)>& freed) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (!freed(it->first, it->second)) {
      ++it;
      continue;
    }
    bytes_ -= it->second.bytes();
    SDL_DestroyTexture(it->second.texture);
    it = copies_.erase(it);
  }
}

bool PosedCopies::makeRoom(std::size_t bytes, std::uint64_t now) {
  while (bytes_ + bytes > byteLimit_) {
    auto oldest = std::ranges::min_element(
        copies_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
    if (oldest == copies_.end() || oldest->second.lastDrawn + kRecentMilliseconds > now)
      return false;
    const std::uint64_t drawn = oldest->second.lastDrawn;
    freeWhere([drawn](const Key&, const Copy& copy) { return copy.lastDrawn <= drawn; });
  }
  return true;
}

void PosedCopies::freeUndrawnSince(std::uint64_t time) {
  freeWhere([time](const Key&, const Copy& copy) { return copy.lastDrawn < time; });
}

void PosedCopies::forget(SDL_Texture* texture) {
  freeWhere([texture](const Key& key, const Copy&) { return std::get<0>(key) == texture; });
}

void PosedCopies::keepOnly(const std::set<SDL_Texture*>& textures) {
  freeWhere([&](const Key& key, const Copy&) { return !textures.contains(std::get<0>(key)); });
}

void PosedCopies::clear() {
  freeWhere([](const Key&, const Copy&) { return true; });
}

}  // namespace quillby
