#include "platform/art/Material.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quillby {
std::string hexColour(Colour colour) {
  const auto channel = [](float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(colour.r), channel(colour.g),
                channel(colour.b));
  return text;
}

Colour shaded(Colour colour, float factor) {
  if (factor <= 1) return {colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
  const float toWhite = std::min(1.0f, factor - 1);
  return {colour.r + (1 - colour.r) * toWhite, colour.g + (1 - colour.g) * toWhite,
          colour.b + (1 - colour.b) * toWhite, colour.a};
}

}  // namespace quillby
