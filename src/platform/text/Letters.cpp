/*
 * Splits UTF-8 text into one string per code point and joins such strings again. Joining gives
 * back the original bytes only if they were well formed, since a malformed sequence is replaced
 * when splitting.
 */
#include "platform/text/Letters.hpp"

#include <unicode/utf8.h>

#include <cstdint>

namespace quillby {

std::vector<std::string> lettersOf(std::string_view utf8) {
  std::vector<std::string> letters;
  const auto length = static_cast<std::int32_t>(utf8.size());
  std::int32_t offset = 0;
  while (offset < length) {
    // U8_NEXT moves `offset` past the sequence, so its first byte is remembered for cutting it
    // out.
    const std::int32_t start = offset;
    UChar32 codePoint = 0;
    U8_NEXT(utf8.data(), offset, length, codePoint);
    if (codePoint < 0)
      letters.emplace_back("\xEF\xBF\xBD");
    else
      letters.emplace_back(
          utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start)));
  }
  return letters;
}

std::string joinLetters(const std::vector<std::string>& letters) {
  std::string text;
  for (const std::string& letter : letters) text += letter;
  return text;
}

}  // namespace quillby
