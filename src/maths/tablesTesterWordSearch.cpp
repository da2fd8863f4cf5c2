// Maths word search on the maths screen: the number words of the table's answers laid on the
// 14 by 14 grid by the shared word grid builder, one question at a time, found by dragging a
// straight line over the answer's word. The grid's building and its end serve the crossword too.
#include <cstdlib>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "maths/MathsGames.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Line.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/CaseMapping.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {
namespace {

constexpr int kFillerLetters = 25;  // "a" to "y"
constexpr int kGridGameCoins = 5;
constexpr Colour kHintColour{1, 0, 0, 1};
constexpr Colour kFoundTile{0.85f, 0.93f, 1, 1};

std::optional<GridPos> posOf(const GameObject& tile) {
  const std::string& tag = tile.tag();
  const auto comma = tag.find(',');
  if (comma == std::string::npos) return std::nullopt;
  return GridPos{std::atoi(tag.substr(0, comma).c_str()), std::atoi(tag.substr(comma + 1).c_str())};
}

int sign(int value) {
  return (value > 0) - (value < 0);
}

}  // namespace

// The answers a grid can take, in question order, with their questions.
void tablesTester::buildGridWords() {
  wordCount = 0;
  wordsearchWords.clear();
  wordsearchQuestions.clear();
  const int table = tablesTestSelection::tableNumber;
  for (int q = 0; q < kQuestionsPerTest; ++q) {
    drawMultiplier();
    const auto question = mathsQuestion(choice::tablesTypeSelected, randomNumber, table);
    if (!question) return;
    const std::string words = trimText(NumberToWords(question->answer));
    if (!fitsTheMathsGrid(question->answer, words)) continue;
    wordsearchWords.push_back(words);
    wordsearchQuestions.push_back(question->text);
  }
}

void tablesTester::buildGrid() {
  show("stage", false);
  show("testCard", false);
  show("wordSearchSide", true);
  show("creatingCrosswordText", true);
  const bool crossword = gameNumber == kMathsCrossword;
  setText("creatingCrosswordText",
          scripts(crossword ? "Creating Crossword" : "Creating Wordsearch"));
  setText("wordsearchQuestion", "");
  buildGridWords();
  std::vector<std::vector<std::string>> words;
  for (const std::string& word : wordsearchWords) words.push_back(lettersOf(word));
  gridBuilder_ = std::make_unique<WordGridBuilder>(
      crossword ? GridRules::mathsCrossword() : GridRules::mathsWordSearch(), *services().random);
  gridBuilder_->begin(std::move(words));
}

GameObject& tablesTester::gridTile(GridPos pos) {
  return object("tile" + tileTag(pos));
}

// The built grid on its tiles: each placed letter, and the empty tiles' mark "A". Whether a tile
// is empty is the grid's to say, so a word's own "A" stays a letter.
void tablesTester::showBuiltGrid() {
  const LetterGrid& grid = gridBuilder_->grid();
  for (int row = 1; row <= grid.rows(); ++row)
    for (int column = 1; column <= grid.columns(); ++column) {
      const GridPos pos{row, column};
      gridTile(pos).get<Text>()->setText(grid.empty(pos) ? "A" : grid.letter(pos));
    }
  show("creatingCrosswordText", false);
  // The results list the questions of the words on the grid.
  wordSearchWordsCounter = static_cast<int>(gridBuilder_->placed().size());
  // A grid without words has nothing to play: the game ends at once, without coins or time.
  if (gridBuilder_->placed().empty()) return closeGrid();
  if (gameNumber == kMathsCrossword)
    for (const PlacedWord& each : gridBuilder_->placed())
      services().log->info("crossword " + wordsearchWords[each.wordIndex] + " (" +
                           wordsearchQuestions[each.wordIndex] + ") from " +
                           tileTag(each.tiles.front()) + (each.down ? " down" : " across"));
  show("gridStartButton", true);
}

void tablesTester::startWordSearch() {
  show("gridStartButton", false);
  gameStarted = true;
  wordCount = 0;
  correctNumber = 0;
  timeCounter = 0;
  const LetterGrid& grid = gridBuilder_->grid();
  Random& random = *services().random;
  for (int row = 1; row <= grid.rows(); ++row)
    for (int column = 1; column <= grid.columns(); ++column)
      if (grid.empty({row, column}))
        gridTile({row, column})
            .get<Text>()
            ->setText(std::string(1, static_cast<char>('a' + random.range(0, kFillerLetters))));
  show("wordSearch", true);
  show("hintbutton", true);
  show("skipbutton", true);
  askGridQuestion();
}

void tablesTester::askGridQuestion() {
  const PlacedWord& placed = gridBuilder_->placed()[static_cast<std::size_t>(wordCount)];
  setText("wordsearchQuestion", wordsearchQuestions[placed.wordIndex]);
  word = wordsearchWords[placed.wordIndex];
  services().log->info("word search " + word + " from " + tileTag(placed.tiles.front()) + " to " +
                       tileTag(placed.tiles.back()));
}

void tablesTester::tilePressed(GameObject& tile) {
  const auto pos = posOf(tile);
  if (!pos || !gameStarted) return;
  if (gameNumber == kMathsCrossword) return crosswordTapped(*pos);
  if (gameNumber != kMathsWordSearch) return;
  selection_ = {*pos};
  Line& line = component<Line>("dragLine");
  line.from = line.to = scene().rectOf(tile).centre();
  show("dragLine", true);
}

// The selection runs straight from the pressed tile towards the tile the pointer is over:
// across, down or on a diagonal; any other tile leaves it as it was.
void tablesTester::tileEntered(GameObject& tile) {
  if (selection_.empty()) return;
  const auto pos = posOf(tile);
  if (!pos) return;
  const GridPos first = selection_.front();
  const int rows = pos->row - first.row, columns = pos->column - first.column;
  if (rows != 0 && columns != 0 && std::abs(rows) != std::abs(columns)) return;
  const int steps = std::max(std::abs(rows), std::abs(columns));
  selection_.assign(1, first);
  for (int k = 1; k <= steps; ++k)
    selection_.push_back({first.row + k * sign(rows), first.column + k * sign(columns)});
  component<Line>("dragLine").to = scene().rectOf(tile).centre();
  playEffect("tap");
}

void tablesTester::tileReleased(GameObject&) {
  show("dragLine", false);
  if (selection_.size() > 1) checkTile();
  selection_.clear();
}

void tablesTester::checkTile() {
  const std::vector<std::string> letters = lettersOf(word);
  bool right = letters.size() == selection_.size();
  for (std::size_t k = 0; right && k < letters.size(); ++k)
    right = gridTile(selection_[k]).get<Text>()->text() == letters[k];
  if (!right) return playEffect("incorrectAudio");
  playEffect("woosh");
  for (const GridPos& pos : selection_) gridTile(pos).get<Image>()->colour = kFoundTile;
  GameObject& line = scene().instantiate(object("foundLine"), object("wordTiles"));
  line.setActive(true);
  line.get<Line>()->from = scene().rectOf(gridTile(selection_.front())).centre();
  line.get<Line>()->to = scene().rectOf(gridTile(selection_.back())).centre();
  foundLines_.push_back(&line);
  currentQuestionResults.insert(currentQuestionResults.begin(),
                                component<Text>("wordsearchQuestion").text());
  ++correctNumber;
  if (wordCount + 1 < static_cast<int>(gridBuilder_->placed().size())) {
    ++wordCount;
    return askGridQuestion();
  }
  finishWordSearch(true);
}

void tablesTester::showHint() {
  if (gameNumber != kMathsWordSearch || !gameStarted) return;
  const PlacedWord& placed = gridBuilder_->placed()[static_cast<std::size_t>(wordCount)];
  gridTile(placed.tiles.front()).get<Text>()->colour = kHintColour;
}

// A skipped question is not found; skipping the last one ends the game without coins or time.
void tablesTester::skipWord() {
  if (gameNumber != kMathsWordSearch || !gameStarted) return;
  if (wordCount + 1 < static_cast<int>(gridBuilder_->placed().size())) {
    ++wordCount;
    return askGridQuestion();
  }
  finishWordSearch(false);
}

void tablesTester::finishWordSearch(bool found) {
  closeGrid();
  if (found) gridGameWon();
}

// The grid and its side panel give way to the card with the results button.
void tablesTester::closeGrid() {
  for (GameObject* line : foundLines_) line->destroy();
  foundLines_.clear();
  gameStarted = false;
  show("wordSearch", false);
  show("wordSearchSide", false);
  show("resultImage", false);
  show("testCard", true);
  show("question", false);
  show("answer", false);
  show("numberPad", false);
  show("startButton", false);
  show("seeResultsButton", true);
}

// Every word found or typed: five coins, the time, and the best game time rule.
void tablesTester::gridGameWon() {
  playEffect("woosh");
  show("correctAnswer", true);
  setText("correctAnswerText", phrase("Your time was") + " " + std::to_string(runSeconds()));
  // The coins and the best time land together.
  services().prefs->transaction([&] {
    payCoins(kGridGameCoins);
    updateBestGameTime();
  });
}

}  // namespace quillby
