#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// One row of a run's results: the word or question and its mark.
enum class Mark { Tick, Cross, None };
struct ResultRow {
  std::string label;
  Mark mark = Mark::None;
};

// The rows of a finished run, whether it earned the full-marks picture, and whether the store's
// review prompt is asked for (only ever with full marks).
struct RunRows {
  std::vector<ResultRow> rows;
  bool fullMarks = false;
  bool review = false;
};

// A spelling run as the spelling test screen left it.
struct SpellingRun {
  bool inGame = false;  // a game ran, not the typed test
  int gameNumber = 0;   // 0 fill in the blanks ... 5 pop the balloons
  const std::vector<std::string>& currentList;
  const std::vector<std::string>& correctWords;  // right in the game
  int wordSearchWordsCounter = 0;                // words the grid game placed
};

// A provided level's run: the typed test marks the words the child has ever spelled right
// (`everRight`); a game marks its own right words.
RunRows providedRunRows(const SpellingRun& run, const std::vector<std::string>& everRight);

// A custom list's run, or the list's results: `record` is the list record (element 0 its name),
// `progress` the words of the list the child has spelled right. The test lists the whole record
// with the stored progress; a game lists the words it used but needs the record's word count for
// full marks. An empty record lists nothing.
RunRows customRunRows(const SpellingRun& run, const std::vector<std::string>& record,
                      const std::vector<std::string>& progress);

// A maths run as the maths screen left it. `table` is the table's value (an advanced table's
// value, not its index).
struct MathsRun {
  std::string_view kind;  // "basic", "advanced", "addition", "subtraction"
  int gameNumber = 0;     // 10 the test; 0 to 5 the games
  int table = 0;
  const std::vector<int>& rightMultipliers;
  const std::vector<std::string>& foundQuestions;  // word search: questions whose answer was found
  const std::vector<std::string>& gridQuestions;   // the grid games' questions, in grid order
  int gridWords = 0;                               // the grid's word counter
};
RunRows mathsRunRows(const MathsRun& run);

}  // namespace quillby
