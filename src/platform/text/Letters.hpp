#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// The letters of a text as the games lay them on tiles: one code point each, in UTF-8. A
// malformed sequence becomes one U+FFFD and never runs past the end of the text.
std::vector<std::string> lettersOf(std::string_view utf8);

// The letters joined back into one text.
std::string joinLetters(const std::vector<std::string>& letters);

}  // namespace quillby
