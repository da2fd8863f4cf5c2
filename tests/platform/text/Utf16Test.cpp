/*
 * Checks conversion between UTF-8 and UTF-16 and the functions that measure and slice UTF-8 text
 * in UTF-16 units. Ill-formed input on either side becomes U+FFFD instead of an error. Lengths and
 * slice positions count units, so a character above U+FFFF counts as two and a slice can cut it in
 * half.
 */
#include "platform/text/Utf16.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

// The texts are string objects rather than pointers so that a row can contain a NUL.
struct ConversionCase {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

// Ill-formed input follows the usual "one U+FFFD per maximal ill-formed subsequence" rule.
const ConversionCase kConversions[] = {
    {"empty", "", u""},
    {"ascii", "cat|dog", u"cat|dog"},
    {"latin", "\xC3\xA9l\xC3\xA9phant", u"\u00E9l\u00E9phant"},
    {"three byte", "\xE2\x82\xAC", u"\u20AC"},
    {"astral takes two units", "\xF0\x9F\x98\x80", u"\U0001F600"},
    {"nul inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"stray continuation", "a\x80z", u"a\uFFFDz"},
    {"invalid lead", "\xFF", u"\uFFFD"},
    {"truncated at end", "a\xE2\x82", u"a\uFFFD"},
    {"truncated before ascii", "\xF0\x9F\x98z", u"\uFFFDz"},
    {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
};

TEST(Utf16, ConvertsAndMeasuresEveryCase) {
  // Trace of ED A0 80: after ED only 80 to 9F may follow, so ED is replaced alone, then A0 and 80
  // each as stray continuations, which gives three U+FFFD.
  for (const auto& example : kConversions) {
    SCOPED_TRACE(example.name);
    EXPECT_EQ(toUtf16(example.utf8), example.utf16);
    EXPECT_EQ(utf16Length(example.utf8), example.utf16.size());
  }
}

TEST(Utf16, WellFormedTextRoundTrips) {
  const std::string text = "S\xC3\xA5 \xC3\xB1 \xC3\x9F \xF0\x9F\x90\xB1 \xE2\x82\xAC";
  EXPECT_EQ(toUtf8(toUtf16(text)), text);
}

TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters) {
  EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD");
  EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xDE00)) + u"x"), "\xEF\xBF\xBDx");
  // Low before high is no pair, so each unit is replaced on its own.
  const std::u16string reversedPair = {char16_t(0xDE00), char16_t(0xD83D)};
  EXPECT_EQ(toUtf8(reversedPair), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf16, SliceCountsUnitsAndClamps) {
  const std::string text =
      "a\xC3\xA9"
      "b\xF0\x9F\x98\x80"
      "c";  // a é b 😀 c: 6 units
  EXPECT_EQ(utf16Slice(text, 0, 3),
            "a\xC3\xA9"
            "b");
  // The emoji fills units 3 and 4, so this slice takes it whole.
  EXPECT_EQ(utf16Slice(text, 3, 2), "\xF0\x9F\x98\x80");
  EXPECT_EQ(utf16Slice(text, 5, 100), "c");
  EXPECT_EQ(utf16Slice(text, 6, 1), "");
  EXPECT_EQ(utf16Slice(text, 100, 1), "");
}

TEST(Utf16, SliceThroughASurrogatePairKeepsItsUnitCount) {
  const std::string text = "\xF0\x9F\x98\x80";
  EXPECT_EQ(utf16Slice(text, 0, 1), "\xEF\xBF\xBD");
  EXPECT_EQ(utf16Slice(text, 1, 1), "\xEF\xBF\xBD");
  // Starting at the second half leaves one unit, and the count of 5 is clamped to it.
  EXPECT_EQ(utf16Length(utf16Slice(text, 1, 5)), 1u);
}

}  // namespace
}  // namespace quillby
