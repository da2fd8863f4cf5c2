#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.hpp"

namespace quillby {

class Random;

// Word data as parsed from a level or the definitions list: one entry per line, each the line's
// colon-separated fields (field 0 the word).
using WordEntries = std::vector<std::vector<std::string>>;

// Field 0 of an entry, or "" for an entry without fields.
const std::string& wordOf(const std::vector<std::string>& entry);
// Field `index` of an entry, or "" when the entry has no such field.
const std::string& fieldOf(const std::vector<std::string>& entry, std::size_t index);
bool contains(std::span<const std::string> words, std::string_view word);

// --- The daily challenge -------------------------------------------------------------------------

// The part of the definitions list a challenge level draws from, as a half-open range of entry
// indices: level 1 [0, 494), level 2 [494, 1000), any other level (3, or 0 when none is chosen)
// [1000, entries - 1), so the last entry is never drawn. A list too short for its level draws from
// what it has: the range is cut at the list's end, and a range left empty becomes the whole list.
struct EntryRange {
  int first = 0;
  int end = 0;  // one past the last index
  bool empty() const { return end <= first; }
};
EntryRange challengeRange(int level, std::size_t entries);

// Try t of a day's draw is seeded with day + t * (10 + 7t): d, d + 17, d + 48, d + 93, ...
std::int32_t challengeSeed(int dayOfYear, int attempt);

struct ChallengeWords {
  std::vector<std::string> words;      // ten different words, in asking order
  std::vector<std::string> sentences;  // field 2 of each word's entry ("" when missing)
  int dayOfYear = 0;                   // the day of the last try
};
// Ten different words of the level's part of `definitions`: each try seeds the daily generator
// afresh (with the day `dayOfTry` gives for that try) and takes its first draw; a repeated word is
// skipped but the try counts. A part of the list with fewer than ten different words gives as many
// as it has.
ChallengeWords drawChallengeWords(const WordEntries& definitions, int level,
                                  const std::function<int()>& dayOfTry);

// --- Provided levels -----------------------------------------------------------------------------

// Draws entry indices of `level` at random (uniformly, from `random`) until one's word passes
// `accept`, and returns it. Empty words (the empty last line of a file ending in a line feed) never
// pass. When no entry passes, nullopt, without drawing endlessly.
std::optional<std::size_t> drawEntry(const WordEntries& level, Random& random,
                                     const std::function<bool(const std::string&)>& accept);

// The different, non-empty words of a level that are not in `correct`.
std::size_t wordsNotYetRight(const WordEntries& level, std::span<const std::string> correct);
// A typed test asks ten words, or fewer when fewer are left to learn.
std::size_t providedTestLength(const WordEntries& level, std::span<const std::string> correct);

// The entries of a word search or crossword on a provided level: up to ten different words of 2
// to `mostLetters` letters (code points) in asking order, fewer when the level has fewer. The
// 7 by 6 grid asks for words of at most 7 letters, which always fit it; the 14 by 14 grid for 12.
std::vector<std::size_t> drawGridEntries(const WordEntries& level, Random& random,
                                         std::size_t mostLetters);

// --- Custom lists --------------------------------------------------------------------------------

struct CustomOrder {
  std::vector<std::string> list;       // the words in asking order
  std::vector<std::string> sentences;  // the sentence of each slot ("" when unknown)
};
// The words of a list record (element 0 the list name) in random order, each exactly once, with
// the sentence of each word from `sentenceLines` (line k is the sentence of record element k + 1).
// Without `maxWords`, the list has one slot per record element and its last slot stays empty (the
// form the results screen reads). With `maxWords`, it has one slot per word up to that many, all
// filled, so a longer list plays a random choice of its words.
CustomOrder drawCustomOrder(std::span<const std::string> record,
                            const std::optional<std::vector<std::string>>& sentenceLines,
                            Random& random, std::optional<std::size_t> maxWords = std::nullopt);

// The sentence a custom game plays for `word` from the list's sentences: the first that holds,
// tested in this order through all of them, the lower-cased word and a blank, the lower-cased word
// and a full stop, a blank and the lower-cased word, a blank and the word as stored, the word as
// stored and a blank. Plain substring tests; none found gives nullopt.
std::optional<std::string> customSentenceIn(std::span<const std::string> sentences,
                                            const std::string& word, const std::string& lowered);

}  // namespace quillby
