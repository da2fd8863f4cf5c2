#pragma once

#include <string>
#include <string_view>

namespace quillby {

// Full Unicode case mapping of UTF-8 text ("ß" upper-cases to "SS", a final sigma lower-cases to
// "ς"). `localeId` ("tr", "sv_SE", ...) selects language-specific rules; empty means the rules
// shared by all languages, independent of the process locale. Malformed UTF-8 comes out as U+FFFD.
std::string toLowerText(std::string_view utf8, std::string_view localeId = "");
std::string toUpperText(std::string_view utf8, std::string_view localeId = "");

// The text without Unicode white space (the White_Space property: blanks, tabs, line breaks,
// no-break spaces, ideographic space, ...) at either end. Bytes in between are kept as they are.
std::string trimText(std::string_view utf8);

// The text in Unicode normal form C: an "é" typed as "e" and a combining accent becomes the one
// character "é", so that texts that look alike compare alike.
std::string composeText(std::string_view utf8);

}  // namespace quillby
