/*
 * Checks case mapping and trimming of UTF-8 text, which together let a typed answer be compared
 * with a stored word. The mapping follows Unicode rather than ASCII, takes an optional locale and
 * turns malformed bytes into U+FFFD, whereas trimming works only at the ends and keeps such bytes
 * as they are.
 */
#include "platform/text/CaseMapping.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

TEST(CaseMapping, TrimmedAndLoweredWordMatchesTheTypedAnswer) {
  EXPECT_EQ(toLowerText(trimText("\xC3\x89l\xC3\xA9phant ")), "\xC3\xA9l\xC3\xA9phant");
}

struct CaseExample {
  std::string_view mixed;
  std::string_view lower;
  std::string_view upper;
};

TEST(CaseMapping, MapsTheLettersOfTheAppLanguages) {
  // Upper case can have more letters: ß becomes SS, so six letters give seven. The literals are
  // split because a hex escape would otherwise swallow a following e, b or a as another digit.
  const CaseExample examples[] = {
      {"Stra\xC3\x9F"
       "e",
       "stra\xC3\x9F"
       "e",
       "STRASSE"},                                                               // ß
      {"\xC3\x85ngb\xC3\xA5t", "\xC3\xA5ngb\xC3\xA5t", "\xC3\x85NGB\xC3\x85T"},  // å
      {"Ni\xC3\xB1o", "ni\xC3\xB1o", "NI\xC3\x91O"},                             // ñ
      {"\xC3\x9C"
       "ber",
       "\xC3\xBC"
       "ber",
       "\xC3\x9C"
       "BER"},  // ü
      {"\xC3\x87"
       "a va",
       "\xC3\xA7"
       "a va",
       "\xC3\x87"
       "A VA"},  // ç
  };
  for (const auto& example : examples) {
    EXPECT_EQ(toLowerText(example.mixed), example.lower) << example.mixed;
    EXPECT_EQ(toUpperText(example.mixed), example.upper) << example.mixed;
  }
}

TEST(CaseMapping, LocaleSelectsLanguageRules) {
  EXPECT_EQ(toUpperText("i"), "I");
  EXPECT_EQ(toUpperText("i", "tr"), "\xC4\xB0");  // dotted capital I
  EXPECT_EQ(toLowerText("I", "tr"), "\xC4\xB1");  // dotless small i
  EXPECT_EQ(toLowerText("I", "sv_SE"), "i");
}

TEST(CaseMapping, MalformedTextDoesNotStopTheMapping) {
  // The lone 0xFF becomes the three bytes of U+FFFD, and the letters on both sides are still
  // lowered.
  EXPECT_EQ(toLowerText("A\xFF"
                        "B"),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(CaseMapping, TrimRemovesUnicodeWhiteSpaceOnlyAtTheEnds) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"   ", ""},
      {"\t\n cat \r\n", "cat"},
      {"\xC2\xA0"
       "cat\xC2\xA0",
       "cat"},  // no-break space
      {"\xE3\x80\x80"
       "cat\xE2\x80\xAF",
       "cat"},  // ideographic and narrow no-break space
      {" ice cream ", "ice cream"},
      {"\xE2\x80\x8B"
       "cat",
       "\xE2\x80\x8B"
       "cat"},             // zero-width space is not white space
      {" \xFF ", "\xFF"},  // a malformed byte is kept
  };
  for (const auto& [input, trimmed] : cases) EXPECT_EQ(trimText(input), trimmed) << input;
}

}  // namespace
}  // namespace quillby
