#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Geometry.hpp"
#include "platform/engine/HexColour.hpp"

namespace quillby {

// A colour a part's slot is filled with: a name for people and tests, and the colour itself.
struct Material {
  std::string name;
  Colour colour;
  friend bool operator==(const Material&, const Material&) = default;
};

using MaterialList = std::vector<Material>;

// The colour made darker (factor below 1) or lighter (above 1), for shading inside a part.
Colour shaded(Colour colour, float factor);

}  // namespace quillby
