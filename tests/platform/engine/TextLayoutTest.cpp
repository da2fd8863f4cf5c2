/*
 * Checks how a text is fitted to a box: which size it is drawn at, where it breaks, and when it is
 * cut or left to scroll. A fake font with simple widths makes the expected sizes easy to work out
 * by hand, and it records what it is asked so that tests can also limit the cost. One table covers
 * the fitting rules through fitPixels(); the tests after it cover reuse of a fit, scaling from
 * canvas units, and very long names.
 */
#include "platform/engine/TextLayout.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quillby {
namespace {

// Every character (byte) is half the pixel size wide; counts the measurements it makes.
class HalfEmMetrics final : public FontMetrics {
 public:
  // The product is halved in whole numbers, rounding down: 9 characters at 17 pixels are 76 wide,
  // at 18 they are 81. The ellipsis is 3 bytes in UTF-8 and so counts as three characters.
  int lineWidth(std::string_view line, int pixelSize) override {
    ++measured;
    sizes.insert(pixelSize);
    return static_cast<int>(line.size()) * pixelSize / 2;
  }
  int measured = 0;
  // The distinct sizes asked for, however often each was measured.
  std::set<int> sizes;
};

// One row of the table below. The rule comes last and has a default, so rows that need nothing
// special leave it out.
struct FitCase {
  const char* what;
  std::string text;
  int pixelSize, boxWidth, boxHeight;
  int expectedSize;
  std::vector<std::string> expectedLines;
  bool fits;
  FitRule rule = {};
};

FitRule endsWithEllipsis() {
  return {TextOverflow::Ellipsis};
}
FitRule scrolls() {
  return {TextOverflow::Scroll};
}

// A text of size 20 goes down to 12 unless its rule says otherwise. Widths explain the sizes:
// "Save my look" has 12 characters, 96 wide at 16 but 102 at 17, too much for 100. "Save my look
// now" is 96 wide even at 12, over its 90, so it breaks; both lines would fit across at 20, and
// the height brings them to 18.
TEST(TextLayout, ShrinksToItsSmallestSizeThenBreaksOnlyBetweenWords) {
  const FitCase cases[] = {
      {"fits as it is", "Save name", 20, 200, 40, 20, {"Save name"}, true},
      {"shrinks on one line before a second line fits",
       "Save name",
       20,
       80,
       30,
       17,
       {"Save name"},
       true},
      {"breaks between words where the box is tall enough",
       "Hear the sentence",
       20,
       100,
       60,
       20,
       {"Hear the", "sentence"},
       true},
      {"a box made for one line takes one smaller line before two",
       "Save my look",
       20,
       100,
       45,
       16,
       {"Save my look"},
       true},
      {"and breaks when one line is too wide even at the smallest size",
       "Save my look now",
       20,
       90,
       45,
       18,
       {"Save my", "look now"},
       true},
      {"a newline always breaks",
       "You wrote zzz\nCorrect",
       20,
       400,
       60,
       20,
       {"You wrote zzz", "Correct"},
       true},
      {"a word wider than the box at the smallest size is kept whole and does not fit",
       "Nutzungsbedingungen",
       20,
       100,
       100,
       12,
       {"Nutzungsbedingungen"},
       false},
      {"too many lines for the box at the smallest size do not fit",
       "a b c d e f",
       20,
       10,
       20,
       12,
       {"a", "b", "c", "d", "e", "f"},
       false},
      {"spaces in a row make no empty words", "Hear  the", 20, 400, 40, 20, {"Hear the"}, true},
      {"a name too long for its column ends with an ellipsis at the smallest size",
       "Alexandrinaaa Bartholomew",
       20,
       100,
       20,
       12,
       {"Alexandrinaaa\u2026"},
       true,
       endsWithEllipsis()},
      {"a name that fits is not cut", "Mia", 20, 100, 30, 20, {"Mia"}, true, endsWithEllipsis()},
      {"a field shrinks on its one line", "Week 1", 20, 50, 30, 16, {"Week 1"}, true, scrolls()},
      {"and never breaks: past its smallest size the line runs on, to scroll",
       "Save name",
       20,
       40,
       60,
       12,
       {"Save name"},
       true,
       scrolls()},
      {"a group's size caps its texts",
       "Save",
       20,
       200,
       40,
       14,
       {"Save"},
       true,
       {.largestPixels = 14}},
      {"a text that asks to shrink further keeps an answer of any length in its box",
       "one thousand nine hundred",
       20,
       100,
       24,
       8,
       {"one thousand nine hundred"},
       true,
       {.smallestFraction = 0.35f}},
  };
  for (const FitCase& c : cases) {
    // Fresh for each case, so no fit remembered from an earlier row can answer for this one.
    HalfEmMetrics metrics;
    TextLayout layout(metrics);
    const TextFit& fit = layout.fitPixels(c.text, c.pixelSize, c.boxWidth, c.boxHeight, c.rule);
    EXPECT_EQ(fit.pixelSize, c.expectedSize) << c.what;
    EXPECT_EQ(fit.lines, c.expectedLines) << c.what;
    EXPECT_EQ(fit.fits, c.fits) << c.what;
    // A scrolling line counts as fitting even when it is wider than its box, 54 against 40 in the
    // table, so the bounds are not checked for it.
    if (c.fits && c.rule.overflow != TextOverflow::Scroll) {
      EXPECT_LE(fit.width, c.boxWidth) << c.what;
      EXPECT_LE(fit.height, c.boxHeight) << c.what;
    }
  }
}

// A size of 26 at a scale of 0.8 is 20.8 pixels, rounded to 21.
TEST(TextLayout, AFitIsMeasuredOnceAndScaledFromCanvasUnitsAsDrawn) {
  HalfEmMetrics metrics;
  TextLayout layout(metrics);
  const TextFit& first = layout.fit("Keyboard help", 26, {0, 0, 200, 64}, 0.8f);
  const int measurements = metrics.measured;
  // The rectangle has moved but kept its size. The position plays no part in a fit, so the stored
  // one is returned, the very same object, with no new measurement.
  const TextFit& again = layout.fit("Keyboard help", 26, {10, 20, 200, 64}, 0.8f);
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(metrics.measured, measurements);
  EXPECT_EQ(first.pixelSize, TextLayout::pixelSizeOf(26, 0.8f));
  EXPECT_EQ(first.pixelSize, 21);
}

// A text that fits at its own size is measured at that size only: each size measured is a size
// of the font opened and hinted.
TEST(TextLayout, ATextThatFitsAtItsOwnSizeIsMeasuredAtNoOther) {
  // Both ways of fitting must try the text's own size first: "56" is 36 wide in a box of 96, so no
  // smaller size is needed.
  for (const FitRule rule : {FitRule{}, scrolls()}) {
    HalfEmMetrics metrics;
    TextLayout layout(metrics);
    const TextFit& fit = layout.fitPixels("56", 36, 96, 120, rule);
    EXPECT_EQ(fit.pixelSize, 36);
    EXPECT_EQ(metrics.sizes, std::set<int>{36});
  }
}

// A name from another device may be of any length: fitting it costs a few measurements, each of a
// short start of it but the first, rather than one of the whole name at every size.
TEST(TextLayout, ANameOfAHundredThousandCharactersIsCutAfterAFewMeasurements) {
  HalfEmMetrics metrics;
  TextLayout layout(metrics);
  const std::string name(100'000, 'x');
  const TextFit& fit = layout.fitPixels(name, 20, 100, 20, endsWithEllipsis());
  // 13 letters and the ellipsis count as 16 characters, 96 wide at the smallest size of 12; one
  // letter more would make 102, over the box's 100.
  EXPECT_EQ(fit.lines, std::vector<std::string>{std::string(13, 'x') + "\u2026"});
  // A shortened text still counts as fitting; "cut" is what tells that part of it is not shown.
  EXPECT_TRUE(fit.fits && fit.cut);
  EXPECT_LT(metrics.measured, 40);
}

}  // namespace
}  // namespace quillby
