/*
 * Checks that any text can become a single database key and be turned back unchanged, and that
 * paths join such keys with slashes.
 */
#include "platform/database/DatabasePath.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

TEST(DatabasePath, KeysFromTextEscapeWhatCouldNestOrBreakAndUnescapeToTheText) {
  // The percent sign is escaped as well: "%2F" becomes "%252F", so it cannot be mistaken for an
  // escaped slash. The explicit lengths keep the embedded NUL in the text.
  const struct {
    std::string text;
    std::string key;
  } cases[] = {
      {"Mia AU", "Mia AU"},
      {"Zoë Ångström", "Zoë Ångström"},
      {"Mia.AU", "Mia%2EAU"},
      {"a/b", "a%2Fb"},
      {"#$[]", "%23%24%5B%5D"},
      {"100%", "100%25"},
      {"%2F", "%252F"},
      {"..", "%2E%2E"},
      {std::string("tab\tnew\nline\x7F", 13), "tab%09new%0Aline%7F"},
      {std::string("nul\0end", 7), "nul%00end"},
  };
  for (const auto& [text, key] : cases) {
    EXPECT_EQ(escapeKey(text), key) << text;
    EXPECT_EQ(unescapeKey(key), text) << key;
  }
  // Text that was never escaped reads as it is.
  EXPECT_EQ(unescapeKey("50%"), "50%");
  // "zz" is not hexadecimal and "%4" is one digit short, so both stay as they are.
  EXPECT_EQ(unescapeKey("%zz%4"), "%zz%4");
}

TEST(DatabasePath, APathJoinsEscapedKeys) {
  const DatabasePath path = DatabasePath("DailySpellingChallenge") / 2 / 150 / "Ann/Lee AU";
  EXPECT_EQ(path.text(), "DailySpellingChallenge/2/150/Ann%2FLee AU");
  EXPECT_EQ(path.keys().size(), 4u);
  EXPECT_TRUE(DatabasePath().isRoot());
}

}  // namespace
}  // namespace quillby
