#pragma once

#include <cstddef>

namespace quillby {

// How far a child is through a list. The share is computed in single precision and the percent
// truncated toward zero, so that 106 of 200 gives 52 (0.53f * 100 is just below 53), as the
// stored progress has always been shown.

// Both shares stop at 1: a stored progress array longer than its list (a list that lost words,
// a store written by other means) shows as finished, never over 100 %.

// Correct words over a fixed word count; a count below 1 gives 0.
float progressFraction(std::size_t correctWords, int wordCount);
// Correct words over a custom list's record length minus one (element 0 is the name); no correct
// word, or a record without words, gives 0 rather than a division by zero.
float customListFraction(std::size_t correctWords, std::size_t recordLength);
int progressPercent(float fraction);

}  // namespace quillby
