#pragma once

// What the spelling test screen's word grid files share (the grid, the word search and the
// crossword): the plain tile's colours and the coins a finished grid game pays.

#include "platform/engine/Geometry.hpp"

namespace quillby {

constexpr int kGridGameCoins = 5;

const Colour kWhite{1, 1, 1, 1};
const Colour kInk{0.165f, 0.184f, 0.271f, 1};

}  // namespace quillby
