/*
 * Checks percent-escaping of a single URI component and the way back, including the refusal of
 * broken escapes.
 */
#include "platform/text/UriEscape.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

// Escaping goes byte by byte with upper-case digits, so é, the bytes C3 A9, becomes %C3%A9. Even /
// is escaped, which keeps ../secret inside one path segment.
TEST(UriEscape, KeepsUnreservedAndEscapesEverythingElse) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"ice cream", "ice%20cream"},
      {"a/b?c=d&e#f%g+h", "a%2Fb%3Fc%3Dd%26e%23f%25g%2Bh"},
      {"../secret", "..%2Fsecret"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},
      {"\xF0\x9F\x90\xB1", "%F0%9F%90%B1"},
      {std::string_view("a\0b", 3), "a%00b"},
  };
  for (const auto& [input, escaped] : cases) {
    EXPECT_EQ(escapeUriComponent(input), escaped);
    EXPECT_EQ(unescapeUriComponent(escaped), std::string(input));
  }
}

TEST(UriEscape, UnescapesLowerCaseDigitsAndRefusesBrokenEscapes) {
  // A plus sign stays a plus and is not read as a space.
  EXPECT_EQ(unescapeUriComponent("%c3%a9+x"), "\xC3\xA9+x");
  for (const char* broken : {"%", "%4", "a%G1", "%%41", "x%2"})
    EXPECT_EQ(unescapeUriComponent(broken), std::nullopt) << broken;
}

}  // namespace
}  // namespace quillby
