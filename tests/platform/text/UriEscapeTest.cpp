#include "platform/text/UriEscape.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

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
  for (const auto& [input, escaped] : cases) EXPECT_EQ(escapeUriComponent(input), escaped);
}

}  // namespace
}  // namespace quillby
