/*
 * Turns SVG text with slot tokens into text with plain hex colours, in one scan from left to right
 * over the part's material list.
 */
#include "platform/art/SlotRenderer.hpp"

namespace quillby {
namespace {

constexpr Colour kMissingSlot{0.6f, 0.6f, 0.6f, 1};

}  // namespace

void SlotRenderer::setMaterial(std::size_t slot, const Material& material) {
  // Setting slot 3 of a one-entry list also creates slots 1 and 2, in white.
  if (slot >= materials.size()) materials.resize(slot + 1, Material{"white", {1, 1, 1, 1}});
  materials[slot] = material;
}

std::string SlotRenderer::filled(const std::string& source) const {
  std::string result;
  result.reserve(source.size());
  std::size_t at = 0;
  while (at < source.size()) {
    const std::size_t open = source.find("{{slot", at);
    if (open == std::string::npos) break;
    const std::size_t close = source.find("}}", open);
    // An unclosed token ends the scan, and the final append copies it unchanged.
    if (close == std::string::npos) break;
    result.append(source, at, open - at);
    // "{{slot" digits ["." tone] "}}"
    std::size_t cursor = open + 6;
    std::size_t slot = 0;
    bool digits = false;
    while (cursor < close && source[cursor] >= '0' && source[cursor] <= '9') {
      slot = slot * 10 + static_cast<std::size_t>(source[cursor] - '0');
      digits = true;
      ++cursor;
    }
    const std::string tone = source.substr(cursor, close - cursor);
    // Without the digits flag, a token lacking a number would pass for slot 0.
    Colour colour = digits && slot < materials.size() ? materials[slot].colour : kMissingSlot;
    // An unknown tone leaves the slot's colour as it is.
    if (tone == ".shade") colour = shaded(colour, 0.78f);
    if (tone == ".light") colour = shaded(colour, 1.35f);
    result += hexColour(colour);
    at = close + 2;
  }
  result.append(source, at, std::string::npos);
  return result;
}

}  // namespace quillby
