/*
 * Builds the ticked and crossed rows of a finished spelling or maths run. The game number chooses
 * which words or questions are listed and what counts as right; helpers make the rows and count
 * the ticks, and the count is mostly compared with a total that depends on the game. The results
 * then go through one last step that settles full marks and the review prompt. Nothing is stored
 * between calls.
 */
#include "results/ResultRows.hpp"

#include <algorithm>

#include "core/TimesSign.hpp"
#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

// The values are matched against a run's gameNumber. The spelling functions have no case for Test,
// so a spelling game with that number lists nothing.
enum Game {
  FillBlanks = 0,
  WordSearch = 1,
  MultipleChoice = 2,
  Scramble = 3,
  Crossword = 4,
  Balloons = 5,
  Test = 10
};
constexpr int kQuestions = 12;

template <typename T>
bool holds(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Rows of `words`, ticked where `right` says, and the count of ticks.
struct Marked {
  std::vector<ResultRow> rows;
  std::size_t ticks = 0;
};
template <typename Right>
Marked mark(const std::vector<std::string>& words, std::size_t first, std::size_t end,
            Right right) {
  Marked out;
  // The end is clipped to the list, so a grid counter larger than the list reads nothing past it.
  for (std::size_t at = first; at < std::min(end, words.size()); ++at) {
    const bool tick = right(words[at]);
    out.rows.push_back({words[at], tick ? Mark::Tick : Mark::Cross});
    if (tick) ++out.ticks;
  }
  return out;
}

RunRows finish(Marked marked, bool fullMarks, bool review) {
  RunRows rows;
  // Without this an empty list would earn full marks, since its 0 ticks equal its 0 words. The
  // review prompt uses the corrected value and so cannot appear without full marks.
  fullMarks = fullMarks && !marked.rows.empty();
  rows.rows = std::move(marked.rows);
  rows.fullMarks = fullMarks;
  rows.review = fullMarks && review;
  return rows;
}

std::size_t placed(const SpellingRun& run) {
  // A negative counter would become a huge number when made unsigned, so it counts as 0.
  return static_cast<std::size_t>(std::max(run.wordSearchWordsCounter, 0));
}

}  // namespace

RunRows providedRunRows(const SpellingRun& run, const std::vector<std::string>& everRight) {
  const auto& list = run.currentList;
  // Not to be confused with run.inGame: this asks whether one word was right in the game, the
  // field whether a game ran at all.
  const auto inGame = [&](const std::string& word) { return holds(run.correctWords, word); };
  const auto always = [](const std::string&) { return true; };
  if (!run.inGame) {
    Marked marked;
    for (const std::string& word : list) {
      // An empty entry keeps its place as a row without a mark. It adds no tick but still counts
      // in list.size().
      if (word.empty()) {
        marked.rows.push_back({"", Mark::None});
        continue;
      }
      const bool tick = holds(everRight, word);
      marked.rows.push_back({word, tick ? Mark::Tick : Mark::Cross});
      if (tick) ++marked.ticks;
    }
    // Worked out before the move, so that nothing is read from a moved-from object; the branches
    // below do the same.
    const bool full = marked.ticks == list.size();
    return finish(std::move(marked), full, true);
  }
  switch (run.gameNumber) {
    case FillBlanks:
    case MultipleChoice: {
      auto marked = mark(list, 0, list.size(), inGame);
      const bool full = marked.ticks == list.size();
      return finish(std::move(marked), full, true);
    }
    case WordSearch: {
      // Only the placed words are listed, but full marks are measured against the whole list: 8
      // placed and found out of 10 is not full marks.
      auto marked = mark(list, 0, placed(run), inGame);
      const bool full = marked.ticks == list.size();
      return finish(std::move(marked), full, true);
    }
    case Crossword: {
      // Each placed word is ticked without looking at correctWords, so full marks depend only on
      // whether the whole list was placed.
      auto marked = mark(list, 0, placed(run), always);
      const bool full = marked.ticks == list.size();
      return finish(std::move(marked), full, true);
    }
    case Scramble:
      // Every word is ticked, and any list that is not empty earns full marks, without a review
      // prompt.
      return finish(mark(list, 0, list.size(), always), true, false);
    case Balloons: {
      auto marked = mark(list, 0, list.size(), inGame);
      const bool full = marked.ticks == list.size();
      return finish(std::move(marked), full, false);
    }
    default:
      return {};
  }
}

RunRows customRunRows(const SpellingRun& run, const std::vector<std::string>& record,
                      const std::vector<std::string>& progress) {
  if (record.empty()) return {};
  // Element 0 is the list's name, so a record of 11 elements has 10 words.
  const std::size_t wordCount = record.size() - 1;
  const auto& list = run.currentList;
  // The games that use this leave the last element of currentList out of the rows. The empty case
  // is split off because size() - 1 would wrap round.
  const std::size_t allButLast = list.empty() ? 0 : list.size() - 1;
  const auto inGame = [&](const std::string& word) { return holds(run.correctWords, word); };
  const auto always = [](const std::string&) { return true; };
  if (!run.inGame) {
    auto marked = mark(record, 1, record.size(),
                       [&](const std::string& word) { return holds(progress, word); });
    const bool full = marked.ticks == wordCount;
    return finish(std::move(marked), full, true);
  }
  switch (run.gameNumber) {
    case FillBlanks:
    case MultipleChoice:
    case Balloons: {
      auto marked = mark(list, 0, allButLast, inGame);
      // The rows come from the run's list but the total from the record: with 10 words in the
      // record, 10 ticks are needed however many rows are shown.
      const bool full = marked.ticks == wordCount;
      return finish(std::move(marked), full, true);
    }
    case WordSearch:
    case Crossword: {
      auto marked = run.gameNumber == Crossword ? mark(list, 0, placed(run), always)
                                                : mark(list, 0, placed(run), inGame);
      // Here the total is the number of placed words, unlike a provided level: 8 placed and found
      // is full marks even if the record has 10.
      const bool full = marked.ticks == placed(run);
      return finish(std::move(marked), full, true);
    }
    case Scramble: {
      auto marked = mark(list, 0, allButLast, always);
      const bool full = marked.ticks == wordCount;
      return finish(std::move(marked), full, true);
    }
    default:
      return {};
  }
}

namespace {

// The twelve question rows of a table: `first` to `first + 11`, the sign and the table.
Marked questionRows(const MathsRun& run, int first, std::string_view sign, bool always) {
  Marked out;
  for (int number = first; number < first + kQuestions; ++number) {
    // Right answers are looked up by position from 1 to 12, not by the number shown. In a
    // subtraction table starting at 13, the row for 15 looks for 15 - 13 + 1 = 3.
    const bool tick = always || holds(run.rightMultipliers, number - first + 1);
    out.rows.push_back({std::to_string(number) + std::string(sign) + std::to_string(run.table),
                        tick ? Mark::Tick : Mark::Cross});
    if (tick) ++out.ticks;
  }
  return out;
}

// The grid games' rows: the first `gridWords` questions, trimmed.
Marked gridRows(const MathsRun& run, bool always) {
  Marked out;
  const auto count =
      std::min(static_cast<std::size_t>(std::max(run.gridWords, 0)), run.gridQuestions.size());
  for (std::size_t at = 0; at < count; ++at) {
    const std::string& question = run.gridQuestions[at];
    // The lookup uses the question as stored and only the label is trimmed, so foundQuestions must
    // hold the same untrimmed text.
    const bool tick = always || holds(run.foundQuestions, question);
    out.rows.push_back({trimText(question), tick ? Mark::Tick : Mark::Cross});
    if (tick) ++out.ticks;
  }
  return out;
}

}  // namespace

RunRows mathsRunRows(const MathsRun& run) {
  const bool times = run.kind == "basic" || run.kind == "advanced";
  const bool subtraction = run.kind == "subtraction";
  if (!times && !subtraction && run.kind != "addition") return {};
  const std::string_view sign = times ? kTimesSign : subtraction ? " - " : " + ";
  // Subtraction rows run from 13 to 24, the others from 1 to 12.
  const int first = subtraction ? kQuestions + 1 : 1;
  const bool reviewed = run.kind == "basic";
  // Counts the entries of the list and not the ticked rows. Balloons and the basic fill in the
  // blanks are judged by this, the test and multiple choice by their ticks.
  const bool allRight = run.rightMultipliers.size() == static_cast<std::size_t>(kQuestions);
  switch (run.gameNumber) {
    case Test:
    case MultipleChoice: {
      auto marked = questionRows(run, first, sign, false);
      const bool full = marked.ticks == kQuestions;
      return finish(std::move(marked), full, reviewed);
    }
    case FillBlanks:
      // True for every kind but "basic".
      if (!times || run.kind == "advanced") {
        auto marked = questionRows(run, first, sign, false);
        const bool full = marked.ticks == kQuestions;
        return finish(std::move(marked), full, false);
      }
      return finish(questionRows(run, first, sign, false), allRight, false);
    case Balloons:
      return finish(questionRows(run, first, sign, false), allRight, false);
    case Scramble:
      return finish(questionRows(run, first, sign, true), true, false);
    case WordSearch:
    case Crossword: {
      if (run.kind == "advanced") return {};
      // The crossword ticks each listed question, the word search only those found. Full marks are
      // measured against the rows listed, and finish refuses them when there are none.
      auto marked = gridRows(run, run.gameNumber == Crossword);
      const bool full = marked.ticks == marked.rows.size();
      return finish(std::move(marked), full, false);
    }
    default:
      return {};
  }
}

}  // namespace quillby
