/*
 * Chooses the words a game asks, from parsed word entries or from a list record. The daily draw
 * takes its seed from the day and the try number alone, while level and custom draws advance the
 * caller's Random. Draws that reject words are kept from running on without end: the daily one by
 * a try limit, the level ones by first checking that some word can pass.
 */
#include "spelling/WordDraws.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <set>

#include "platform/engine/Random.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/DailyGenerator.hpp"

namespace quillby {
namespace {

constexpr std::size_t kWordsPerRun = 10;
// A draw from a part of the list with fewer different words than a run asks for would never end;
// after this many tries it settles for the words it found.
constexpr int kMostChallengeTries = 10000;

// Gives fieldOf something lasting to refer to when an entry lacks the field.
const std::string kNoField;

}  // namespace

const std::string& wordOf(const std::vector<std::string>& entry) {
  return fieldOf(entry, 0);
}

// The result refers into `entry`, so it must not be used after the entry is gone.
const std::string& fieldOf(const std::vector<std::string>& entry, std::size_t index) {
  return index < entry.size() ? entry[index] : kNoField;
}

bool contains(std::span<const std::string> words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

EntryRange challengeRange(int level, std::size_t entries) {
  const int count = static_cast<int>(std::min<std::size_t>(entries, 1u << 30));
  EntryRange range;
  if (level == 1) {
    range = {0, std::min(494, count)};
  } else if (level == 2) {
    range = {494, std::min(1000, count)};
  } else {
    range = {1000, count - 1};
  }
  // Level 2 with 300 entries gives {494, 300}, which is empty, so the draw uses {0, 300}. With no
  // entries the range stays empty, and the caller must check for that.
  if (range.empty()) range = {0, count};
  return range;
}

std::int32_t challengeSeed(int dayOfYear, int attempt) {
  // The 64-bit product cannot overflow before the cast; at the last try, 9999, it is 9999 * 70003
  // = 699,959,997, which fits 32 bits.
  const std::int64_t multiplier = 10 + 7 * static_cast<std::int64_t>(attempt);
  return static_cast<std::int32_t>(dayOfYear + attempt * multiplier);
}

ChallengeWords drawChallengeWords(const WordEntries& definitions, int level,
                                  const std::function<int()>& dayOfTry) {
  ChallengeWords drawn;
  const EntryRange range = challengeRange(level, definitions.size());
  if (range.empty()) return drawn;
  for (int attempt = 0; drawn.words.size() < kWordsPerRun && attempt < kMostChallengeTries;
       ++attempt) {
    drawn.dayOfYear = dayOfTry();
    // The try number must be part of the seed: with the day alone, a retry after a repeated word
    // would draw the same entry again.
    DailyGenerator generator(challengeSeed(drawn.dayOfYear, attempt));
    const auto& entry =
        definitions[static_cast<std::size_t>(generator.range(range.first, range.end))];
    const std::string& word = wordOf(entry);
    if (word.empty() || contains(drawn.words, word)) continue;
    drawn.words.push_back(word);
    drawn.sentences.push_back(fieldOf(entry, 2));
  }
  return drawn;
}

std::optional<std::size_t> drawEntry(const WordEntries& level, Random& random,
                                     const std::function<bool(const std::string&)>& accept) {
  const auto passes = [&](const std::vector<std::string>& entry) {
    return !wordOf(entry).empty() && accept(wordOf(entry));
  };
  // Guarantees that the loop below can end, provided `accept` answers the same each time for the
  // same word. It also catches an empty level before a range is drawn.
  if (std::none_of(level.begin(), level.end(), passes)) return std::nullopt;
  for (;;) {
    const auto index = static_cast<std::size_t>(random.range(0, static_cast<int>(level.size())));
    if (passes(level[index])) return index;
  }
}

std::vector<std::size_t> drawGridEntries(const WordEntries& level, Random& random,
                                         std::size_t mostLetters) {
  std::vector<std::size_t> drawn;
  std::vector<std::string> words;
  while (drawn.size() < kWordsPerRun) {
    // The test sees `words` as it grows, so each draw excludes the words already taken.
    const auto index = drawEntry(level, random, [&](const std::string& word) {
      const std::size_t letters = lettersOf(word).size();
      return letters >= 2 && letters <= mostLetters && !contains(words, word);
    });
    if (!index) break;
    drawn.push_back(*index);
    words.push_back(wordOf(level[*index]));
  }
  return drawn;
}

std::size_t wordsNotYetRight(const WordEntries& level, std::span<const std::string> correct) {
  // A set, so a word listed twice counts once; its views point into `level`, which outlives them.
  std::set<std::string_view> left;
  for (const auto& entry : level)
    if (!wordOf(entry).empty() && !contains(correct, wordOf(entry))) left.insert(wordOf(entry));
  return left.size();
}

std::size_t providedTestLength(const WordEntries& level, std::span<const std::string> correct) {
  return std::min(kWordsPerRun, wordsNotYetRight(level, correct));
}

CustomOrder drawCustomOrder(std::span<const std::string> record,
                            const std::optional<std::vector<std::string>>& sentenceLines,
                            Random& random, std::optional<std::size_t> maxWords) {
  // Working copies aligned by index: element k of `sentences` is the sentence of record element k.
  std::vector<std::string> words(record.begin(), record.end());
  std::vector<std::string> sentences(words.size());
  if (sentenceLines)
    for (std::size_t k = 0; k < sentenceLines->size() && k + 1 < sentences.size(); ++k)
      sentences[k + 1] = (*sentenceLines)[k];

  const std::size_t wordCount = words.empty() ? 0 : words.size() - 1;
  const std::size_t toDraw = maxWords ? std::min(*maxWords, wordCount) : wordCount;
  CustomOrder order;
  // A name and three words give four slots without `maxWords`, three of them filled; a `maxWords`
  // of 2 gives two filled slots.
  order.list.assign(maxWords ? toDraw : wordCount + 1, "");
  order.sentences.assign(order.list.size(), "");
  for (std::size_t slot = 0; slot < toDraw; ++slot) {
    // Starting at 1 keeps the list name out of the draw. Both copies then lose element j, which
    // prevents repeats and keeps words and sentences aligned.
    const auto j = static_cast<std::size_t>(random.range(1, static_cast<int>(words.size())));
    order.list[slot] = words[j];
    order.sentences[slot] = sentences[j];
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(j));
    sentences.erase(sentences.begin() + static_cast<std::ptrdiff_t>(j));
  }
  return order;
}

std::optional<std::string> customSentenceIn(std::span<const std::string> sentences,
                                            const std::string& word, const std::string& lowered) {
  const std::array<std::string, 5> marks{lowered + " ", lowered + ".", " " + lowered, " " + word,
                                         word + " "};
  // Marks form the outer loop, so an earlier mark in a later sentence wins: for "cat", "A cat sat"
  // is chosen over a preceding "The cat." because "cat " is tested first.
  for (const std::string& mark : marks)
    for (const std::string& candidate : sentences)
      if (candidate.find(mark) != std::string::npos) return candidate;
  return std::nullopt;
}

}  // namespace quillby
