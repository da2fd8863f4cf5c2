#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Geometry.hpp"

namespace quillby {

// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<Colour> parseHexColour(std::string_view hex);
// "#rrggbb" of a colour (alpha left out).
std::string hexColour(Colour colour);
// An SVG fill attribute of a colour, its alpha as the opacity.
std::string svgFill(Colour colour);

}  // namespace quillby
