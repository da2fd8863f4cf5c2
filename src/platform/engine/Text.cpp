#include "platform/engine/Text.hpp"

#include <algorithm>

#include "platform/engine/Image.hpp"

namespace quillby {

Rect Text::area(Rect rect, const Image* shape) {
  if (shape == nullptr || !shape->sprite.empty() || shape->colour.a <= 0) return rect;
  // A small tile (a grid's letter cell) keeps a margin in proportion, so that a wide letter such
  // as "m" keeps the size of its neighbours.
  const float across = std::min(std::max(12.0f, shape->cornerRadius / 2), rect.width / 6);
  const float down = std::min(4.0f, rect.height / 10);
  return {rect.x + across, rect.y + down, std::max(0.0f, rect.width - 2 * across),
          std::max(0.0f, rect.height - 2 * down)};
}

}  // namespace quillby
