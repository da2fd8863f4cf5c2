/*
 * Converts colours between hex text and float channels from 0 to 1, and builds SVG fill attributes
 * on top of the hex form.
 */
#include "platform/engine/HexColour.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/text/HexDigit.hpp"

namespace quillby {

std::optional<Colour> parseHexColour(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Six digits fill three channels and leave alpha at 1; eight fill all four. "80" becomes 128 /
  // 255, about 0.502.
  for (std::size_t i = 0; i < (hex.size() - 1) / 2; ++i) {
    const int high = hexDigitValue(hex[1 + i * 2]), low = hexDigitValue(hex[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Colour{channels[0], channels[1], channels[2], channels[3]};
}

std::string hexColour(Colour colour) {
  const auto channel = [](float value) {
    // Clamping keeps each channel to two digits, so the text and its terminator fit the eight
    // chars exactly.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(colour.r), channel(colour.g),
                channel(colour.b));
  return text;
}

std::string svgFill(Colour colour) {
  std::ostringstream fill;
  fill << "fill='" << hexColour(colour) << "' fill-opacity='" << colour.a << "'";
  return fill.str();
}

}  // namespace quillby
