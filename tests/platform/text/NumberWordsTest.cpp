/*
 * Checks that whole numbers are written out as words in the languages of the app. A table fixes
 * exact spellings where the rules bend, and a sweep from 0 to 2200 in five locales checks only the
 * form of the result, since no expected words are listed there. A locale outside those languages
 * can get English words, as the pt_BR row shows.
 */
#include "platform/text/NumberWords.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quillby {
namespace {

// One expected spelling. Some rows are there for contrast, such as quatre-vingts for 80 but
// quatre-vingt-un for 81, or cien for 100 but ciento ocho for 108.
struct NumberCase {
  const char* locale;
  int number;
  const char* words;
};

// Written as each language's schools write them.
const NumberCase kCases[] = {
    {"en_US", 0, "zero"},
    {"en_US", 7, "seven"},
    {"en_US", 21, "twenty-one"},
    {"en_US", 40, "forty"},
    {"en_US", 100, "one hundred"},
    {"en_GB", 105, "one hundred and five"},
    {"en_AU", 110, "one hundred and ten"},
    {"en_US", 1005, "one thousand and five"},
    {"en_US", 2100, "two thousand one hundred"},
    {"en_US", 1200000, "one million two hundred thousand"},
    {"en_US", -5, "minus five"},
    {"fr_FR", 0, "zéro"},
    {"fr_FR", 21, "vingt et un"},
    {"fr_FR", 71, "soixante et onze"},
    {"fr_FR", 80, "quatre-vingts"},
    {"fr_FR", 81, "quatre-vingt-un"},
    {"fr_FR", 85, "quatre-vingt-cinq"},
    {"fr_FR", 99, "quatre-vingt-dix-neuf"},
    {"fr_FR", 108, "cent huit"},
    {"fr_FR", 200, "deux cents"},
    {"fr_FR", 201, "deux cent un"},
    {"fr_FR", 1000, "mille"},
    {"fr_FR", 2000, "deux mille"},
    {"es_ES", 0, "cero"},
    {"es_ES", 16, "dieciséis"},
    {"es_ES", 21, "veintiuno"},
    {"es_ES", 71, "setenta y uno"},
    {"es_ES", 100, "cien"},
    {"es_ES", 108, "ciento ocho"},
    {"es_ES", 500, "quinientos"},
    {"es_ES", 1000, "mil"},
    {"es_ES", 2100, "dos mil cien"},
    {"de_DE", 0, "null"},
    {"de_DE", 1, "eins"},
    {"de_DE", 21, "einundzwanzig"},
    {"de_DE", 30, "dreißig"},
    {"de_DE", 108, "einhundertacht"},
    {"de_DE", 1999, "eintausendneunhundertneunundneunzig"},
    {"sv_SE", 0, "noll"},
    {"sv_SE", 21, "tjugoett"},
    {"sv_SE", 108, "etthundraåtta"},
    {"sv_SE", 1000, "ettusen"},
    {"sv_SE", 2000, "tvåtusen"},
    {"pt_BR", 12, "twelve"},
};

TEST(NumberWords, WritesEachLanguageAsItsSchoolsDo) {
  for (const NumberCase& c : kCases) {
    EXPECT_EQ(numberToWords(c.number, c.locale), c.words) << c.locale << " " << c.number;
  }
}

// Every answer the games can ask: plain words, no break hints, no blank at either end.
TEST(NumberWords, GameAnswersAreCleanWords) {
  for (const char* locale : {"en_US", "fr_FR", "es_ES", "de_DE", "sv_SE"}) {
    for (int number = 0; number <= 2200; ++number) {
      const std::string words = numberToWords(number, locale);
      // This check stops the test on failure, because front and back below are undefined on an
      // empty string.
      ASSERT_FALSE(words.empty()) << locale << " " << number;
      EXPECT_NE(words.front(), ' ') << locale << " " << number;
      EXPECT_NE(words.back(), ' ') << locale << " " << number;
      // U+00AD is the soft hyphen: usually invisible, yet it would make a typed answer that looks
      // the same compare as different.
      EXPECT_EQ(words.find("\u00AD"), std::string::npos) << locale << " " << number;
      EXPECT_EQ(words.find(','), std::string::npos) << locale << " " << number;
      EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << locale << " " << number;
    }
  }
}

}  // namespace
}  // namespace quillby
