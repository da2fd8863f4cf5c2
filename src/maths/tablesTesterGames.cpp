// The maths games on the maths screen: the games panel with the child's best times, the start of
// each game and its questions, multiple choice's buttons and the end of the number scramble. The
// answers go through the test's own judging (tablesTester.cpp).
#include <cstdlib>

#include "core/TimesSign.hpp"
#include "core/choice.hpp"
#include "games/BestGameTimes.hpp"
#include "core/login.hpp"
#include "maths/MathsGames.hpp"
#include "maths/MathsQuestions.hpp"
#include "maths/populateNumberScramble.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

// A row not marked advanced is a grid game, which playAGame also hides when too few of the table's
// answers fit the grid.
struct GameButton {
  const char* button;
  const char* label;  // its "Scripts" entry
  bool advanced;      // offered on the advanced tables
};
// A row's position is its game number: labelGameButtons reads bestGameTimes at the row's index,
// and updateBestGameTime writes it at gameNumber. Reordering the rows would show times beside the
// wrong game.
constexpr std::array<GameButton, kMathsGameCount> kGameButtons{{
    {"fillInTheBlankButton", "Fill in the blanks best Score", true},
    {"wordSearchButton", "Word Search best Score", false},
    {"multipleChoiceButton", "Multiple Choice best Score", true},
    {"wordScrambleButton", "Number Scramble best Score", true},
    {"crosswordButton", "Crossword best Score", false},
    {"poptheballoonsButton", "Pop The Balloons best Score", true},
}};

// The games panel's title: the kind in the interface language, its sign and the table.
std::string gamesTitle(Localization& text, const std::string& kind, int table) {
  const char* name = "Multiplication";
  std::string_view sign = kTimesSign;
  if (kind == kAdvancedTables) name = "Advanced tables";
  // The comma keeps both assignments under the one if. For an addition table of 7 the title ends
  // in " + 7"; advanced tables change the name but keep the times sign.
  if (kind == kAddition) name = "Addition", sign = " + ";
  if (kind == kSubtraction) name = "Subtraction", sign = " - ";
  return text.text("UI", name) + std::string(sign) + std::to_string(table);
}

// The converted number is written back through the reference, so later readers of tableNumber see
// it too. This runs again for each blank or multiple choice question, so the conversion has to
// accept a number it has already converted.
int tableValue() {
  int& table = tablesTestSelection::tableNumber;
  if (choice::tablesTypeSelected == kAdvancedTables) table = advancedTableValue(table);
  return table;
}

// The counterpart of tableValue: on the advanced tables it leaves tableNumber holding the index
// that the best times are keyed by. Code that asks questions therefore calls tableValue again
// before it uses the table.
int tableKey() {
  int& table = tablesTestSelection::tableNumber;
  if (choice::tablesTypeSelected == kAdvancedTables) table = advancedTableIndex(table);
  return table;
}

}  // namespace

// --- The games panel -----------------------------------------------------------------------------

void tablesTester::playAGame() {
  // inGame() is false while the panel is up; gameSelected sets the chosen game.
  gameNumber = kPlainTest;
  show("testOrPracticeAlert", false);
  show("gameSelectionAlert", true);
  const std::string& kind = choice::tablesTypeSelected;
  setText("listTitleText",
          gamesTitle(*services().localization, kind, tablesTestSelection::tableNumber));
  const bool advanced = kind == kAdvancedTables;
  // A grid game needs two words at least: the grid leaves the last word of its list out.
  const bool gridGames = !advanced && gridAnswerCount() >= 2;
  for (const GameButton& game : kGameButtons) show(game.button, game.advanced || gridGames);
  // tableKey() can change tableNumber, so this step comes after the title has read it.
  tablesTestSelection::bestGameTimes = storedBestTimes(
      ArrayPrefs(*services().prefs, *services().log),
      mathsBestGameTimesKey(login::selectedChild, kind, tableKey()), kMathsGameCount);
  // A shorter stored list is padded here, so that labelGameButtons can index it for every game.
  tablesTestSelection::bestGameTimes.resize(kMathsGameCount, kNoBestTime);
  labelGameButtons();
}

// Tries the multipliers 1 to 12 and adds 1 for each answer that fits. It applies the same
// fitsTheMathsGrid rule as buildGridWords. The words come from NumberToWords, so the count can
// differ between interface languages.
int tablesTester::gridAnswerCount() const {
  int count = 0;
  for (int r = 1; r <= kQuestionsPerTest; ++r)
    if (const auto question =
            mathsQuestion(choice::tablesTypeSelected, r, tablesTestSelection::tableNumber))
      count += fitsTheMathsGrid(question->answer, trimText(NumberToWords(question->answer)));
  return count;
}

void tablesTester::labelGameButtons() {
  for (std::size_t game = 0; game < kGameButtons.size(); ++game) {
    std::string label = kGameButtons[game].button;
    // "fillInTheBlankButton" becomes "fillInTheBlankLabel"; 6 is the length of "Button". The name
    // must contain that word, because replace throws std::out_of_range when find returns npos.
    label.replace(label.find("Button"), 6, "Label");
    setText(label, phrase(kGameButtons[game].label) + " " +
                       bestTimeText(tablesTestSelection::bestGameTimes[game]));
  }
}

void tablesTester::gameSelected(GameObject& button) {
  const int game = std::atoi(button.tag().c_str());
  // gameNumber later indexes bestGameTimes, so a tag outside the list of games changes nothing.
  if (game < 0 || game >= kMathsGameCount) return;
  services().log->info("select_content playing_math_games gameNumber" + std::to_string(game));
  login::playingAGame = true;
  gameNumber = game;
  show("gameSelectionAlert", false);
  show("startButton", false);
  show("startGameButton", true);
  if (game == kMathsMultipleChoice || game == kMathsBalloons) show("numberPad", false);
  if (game == kMathsBalloons) show("stage", false);  // the balloons rise where the avatar stands
  // The scramble's words are drawn at selection, so startNumberScramble finds the lists and the
  // first word ready.
  if (game == kNumberScramble) buildScrambleWords();
  // buildGrid reads gameNumber to choose the crossword's or the word search's rules, so gameNumber
  // is set first. The ordinary start button stays hidden; showBuiltGrid shows gridStartButton once
  // words are placed.
  if (game == kMathsWordSearch || game == kMathsCrossword) {
    show("startGameButton", false);
    buildGrid();
  }
}

// --- Questions -----------------------------------------------------------------------------------

void tablesTester::startGame() {
  show("startGameButton", false);
  // The blanks, multiple choice and balloon calls each ask a single question and count it. The
  // other three set up a whole game over words prepared beforehand. The plain test's number falls
  // to the default and does nothing.
  switch (gameNumber) {
    case kFillInTheBlanks:
      return askBlankQuestion();
    case kMathsMultipleChoice:
      return askMultipleChoice();
    case kNumberScramble:
      return startNumberScramble();
    case kMathsWordSearch:
      return startWordSearch();
    case kMathsCrossword:
      return startCrossword();
    case kMathsBalloons:
      return askBalloonQuestion();
    default:
      return;
  }
}

void tablesTester::askBlankQuestion() {
  show("numberPad", true);
  ++questionCounter;
  show("question", true);
  show("answer", true);
  drawMultiplier();
  const auto question = blankQuestion(choice::tablesTypeSelected, randomNumber, tableValue());
  if (!question) return;
  setText("answerText", std::to_string(question->shown));
  setText("questionText", question->text);
  // The text after the gap is kept so that typeMissingNumber can rebuild the line at each key. For
  // 4 × 7 = 28 with the 4 missing, answerText shows 28, the rest starts after the gap, and
  // theAnswer is 4.
  questionString = question->rest;
  answerInputted.clear();
  theAnswer = question->missing;
  services().log->info("fill in the blanks " + question->text + " missing " +
                       std::to_string(theAnswer));
}

void tablesTester::askMultipleChoice() {
  ++questionCounter;
  show("question", true);
  show("multipleChoice", true);
  drawMultiplier();
  const std::string& kind = choice::tablesTypeSelected;
  const int table = tableValue();
  const auto question = mathsQuestion(kind, randomNumber, table);
  if (!question) return;
  setText("questionText", question->text);
  theAnswer = question->answer;
  // The upper bound is excluded, so the slot is 0 to 2. Button names count from 1: slot 2 puts the
  // right answer on answer3Button.
  const int slot = services().random->range(0, 3);
  const auto choices = multipleChoiceNumbers(kind, randomNumber, table, slot);
  for (std::size_t b = 0; b < choices->size(); ++b)
    setText("answer" + std::to_string(b + 1) + "Button", std::to_string((*choices)[b]));
  services().log->info("multiple choice " + question->text + " on answer" +
                       std::to_string(slot + 1) + "Button");
}

void tablesTester::choiceClicked(GameObject& button) {
  // While the result of the last answer is showing, a further tap is ignored, so one question is
  // not judged twice.
  if (object("resultImage").activeSelf()) return;
  if (questionCounter < 1 || questionCounter > kQuestionsPerTest) return;
  const Text* label = button.getInChildren<Text>();
  if (label == nullptr) return;
  setText("answerText", label->text());
  show("answer", true);
  judge(typedAnswerIsRight(label->text(), theAnswer));
}

// Fill in the blanks: the typed number stands where the "?" stood ("4 × 7 =").
void tablesTester::typeMissingNumber(const std::string& typed) {
  // The typed text is the whole number so far, not the latest digit. When it is emptied the "?"
  // returns.
  answerInputted = typed;
  setText("questionText", (answerInputted.empty() ? "?" : answerInputted) + questionString);
}

// --- Number scramble -----------------------------------------------------------------------------

// Every answer of the table written in words, in the order the questions come.
void tablesTester::buildScrambleWords() {
  const int table = tableValue();
  wordCount = 0;
  wordsearchWords.clear();
  wordsearchQuestions.clear();
  show("numberPad", false);
  // Each pass adds to both lists, so one index finds a word and its question. A pass without a
  // question returns early, which also keeps front() below from running on an empty list.
  for (int q = 0; q < kQuestionsPerTest; ++q) {
    drawMultiplier();
    const auto question = mathsQuestion(choice::tablesTypeSelected, randomNumber, table);
    if (!question) return;
    wordsearchWords.push_back(trimText(NumberToWords(question->answer)));
    wordsearchQuestions.push_back(question->text);
  }
  setText("questionText", wordsearchQuestions.front());
  word = wordsearchWords.front();
  setText("answerText", "");
}

void tablesTester::startNumberScramble() {
  if (wordsearchWords.empty()) return;
  // buildScrambleWords drew a multiplier for each question, so the list is set back to all twelve.
  randomNumbersList = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  gameStarted = true;
  // questionCounter runs one ahead of wordCount, the index into the lists; nextScrambleWord raises
  // both together.
  questionCounter = 1;
  show("answer", true);
  setText("answerText", "");
  show("question", true);
  show("wordScrambleLetters", true);
  show("numberPad", false);
  if (auto* tiles =
          static_cast<populateNumberScramble*>(scene().behaviourOfType("populateNumberScramble")))
    tiles->populate();
}

void tablesTester::nextScrambleWord() {
  show("resultImage", false);
  ++questionCounter;
  ++wordCount;
  const auto next = static_cast<std::size_t>(wordCount);
  // After the twelfth word wordCount is 12, equal to the list's size, so the last question and
  // word stay as they are.
  if (next >= wordsearchWords.size()) return;
  setText("questionText", wordsearchQuestions[next]);
  word = wordsearchWords[next];
  setText("answerText", "");
}

void tablesTester::finishNumberScramble() {
  gameStarted = false;
  // Reaching the end of the scramble counts as full marks, and the score is set before endRun
  // runs.
  correctNumber = kQuestionsPerTest;
  endRun();
}

// --- Best game times -----------------------------------------------------------------------------

void tablesTester::updateBestGameTime() {
  std::vector<int>& times = tablesTestSelection::bestGameTimes;
  times.resize(kMathsGameCount, 0);
  // The key is built from the same child, kind and table index as in playAGame, so the panel reads
  // back the time kept here.
  keepBestTime(times, static_cast<std::size_t>(gameNumber),
               mathsBestGameTimesKey(login::selectedChild, choice::tablesTypeSelected, tableKey()));
}

}  // namespace quillby
