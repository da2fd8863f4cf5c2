#include "platform/text/Letters.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

TEST(Letters, SplitsCodePointsAndNeverRunsPastTheEnd) {
  EXPECT_EQ(lettersOf("chat"), (std::vector<std::string>{"c", "h", "a", "t"}));
  EXPECT_EQ(lettersOf("för"), (std::vector<std::string>{"f", "ö", "r"}));
  EXPECT_EQ(lettersOf(""), std::vector<std::string>{});
  // A lead byte whose sequence the text cuts short, and stray continuation bytes.
  EXPECT_EQ(lettersOf("a\xC3"), (std::vector<std::string>{"a", "\xEF\xBF\xBD"}));
  EXPECT_EQ(lettersOf("\x80\x80"), (std::vector<std::string>{"\xEF\xBF\xBD", "\xEF\xBF\xBD"}));
  EXPECT_EQ(joinLetters(lettersOf("Œuf")), "Œuf");
}

}  // namespace
}  // namespace quillby
