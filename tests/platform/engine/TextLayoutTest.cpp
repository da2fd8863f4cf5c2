/*
 * Checks how a text is fitted into a box by shrinking it and breaking it between words, and that a
 * fit is reused. Stand-alone metrics with a simple width rule replace a real font, so each
 * expected size can be worked out by hand. They also count their calls, which shows whether a
 * second request measured anything.
 */
#include "platform/engine/TextLayout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillby {
namespace {

// Every character (byte) is half the pixel size wide; counts the measurements it makes.
class HalfEmMetrics final : public FontMetrics {
 public:
  int lineWidth(std::string_view line, int pixelSize) override {
    ++measured;
    // The product is halved last, in whole numbers: the 9 characters of "Save name" are 76 wide at
    // size 17 and 81 at 18, so a box of 80 gives 17.
    return static_cast<int>(line.size()) * pixelSize / 2;
  }
  int measured = 0;
};

struct FitCase {
  const char* what;
  std::string text;
  int pixelSize, boxWidth, boxHeight;
  // Also set for texts that do not fit: those below end at 12, having started from 20.
  int expectedSize;
  std::vector<std::string> expectedLines;
  bool fits;
};

TEST(TextLayout, ShrinksToItsSmallestSizeThenBreaksOnlyBetweenWords) {
  // Width is not always what limits the size: "look now" at 20 would take 80 of the 90 units, so
  // it is the height of 45 that brings those two lines down to 18.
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
  };
  for (const FitCase& c : cases) {
    // New for each case, so no fit is carried over from the case before.
    HalfEmMetrics metrics;
    TextLayout layout(metrics);
    const TextFit& fit = layout.fitPixels(c.text, c.pixelSize, c.boxWidth, c.boxHeight);
    EXPECT_EQ(fit.pixelSize, c.expectedSize) << c.what;
    EXPECT_EQ(fit.lines, c.expectedLines) << c.what;
    EXPECT_EQ(fit.fits, c.fits) << c.what;
    // Only a text that fits is held to the box: the 19-letter word is 114 wide at size 12, in a
    // box of 100.
    if (c.fits) {
      EXPECT_LE(fit.width, c.boxWidth) << c.what;
      EXPECT_LE(fit.height, c.boxHeight) << c.what;
    }
  }
}

TEST(TextLayout, AFitIsMeasuredOnceAndScaledFromCanvasUnitsAsDrawn) {
  HalfEmMetrics metrics;
  TextLayout layout(metrics);
  const TextFit& first = layout.fit("Keyboard help", 26, {0, 0, 200, 64}, 0.8f);
  const int measurements = metrics.measured;
  // Same text, size, scale and box size at another position, so the position must not make it a
  // different fit.
  const TextFit& again = layout.fit("Keyboard help", 26, {10, 20, 200, 64}, 0.8f);
  // Compares addresses: the stored fit itself is handed out again, not an equal copy.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(metrics.measured, measurements);
  EXPECT_EQ(first.pixelSize, TextLayout::pixelSizeOf(26, 0.8f));
  // 26 * 0.8 is 20.8, which becomes 21 rather than being cut to 20.
  EXPECT_EQ(first.pixelSize, 21);
}

}  // namespace
}  // namespace quillby
