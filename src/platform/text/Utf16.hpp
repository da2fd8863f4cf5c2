#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// Conversions between the UTF-8 text the app keeps and the UTF-16 code units in which stored
// lengths and positions are counted.
//
// Malformed UTF-8 never stops a conversion: each maximal ill-formed subsequence (a stray byte, a
// truncated sequence, an overlong or surrogate encoding) becomes one U+FFFD. A UTF-16 surrogate
// without its partner becomes U+FFFD on the way back to UTF-8, so every result is valid UTF-8.

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// The number of UTF-16 code units of the text, counted as toUtf16 would convert it.
std::size_t utf16Length(std::string_view utf8);

// The UTF-8 text of `count` UTF-16 units from unit `start`, both clamped to the text. A slice
// boundary that falls inside a surrogate pair leaves a lone half, which comes out as U+FFFD; the
// result therefore always spans exactly the clamped number of units.
std::string utf16Slice(std::string_view utf8, std::size_t start, std::size_t count);

// Text from outside (typed, scripted, read back) made safe to keep: valid UTF-8 stays as it is,
// each ill-formed subsequence becomes U+FFFD.
std::string validUtf8(std::string_view text);

// validUtf8(text) cut into pieces of at most `maxBytes` bytes (4 or more, so any character
// fits) that each end on a character boundary; joined they give validUtf8(text).
std::vector<std::string> utf8Pieces(std::string_view text, std::size_t maxBytes);

}  // namespace quillby
