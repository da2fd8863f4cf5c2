/*
 * Darkens a colour by scaling its channels, or lightens it by blending towards white, leaving
 * alpha alone.
 */
#include "platform/art/Material.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quillby {
Colour shaded(Colour colour, float factor) {
  if (factor <= 1) return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
  // With factor 1.35 a channel of 0.6 becomes 0.74.
  const float toWhite = std::min(1.0f, factor - 1);
  return {colour.r + (1 - colour.r) * toWhite, colour.g + (1 - colour.g) * toWhite,
          colour.b + (1 - colour.b) * toWhite, colour.a};
}

}  // namespace quillby
