// Maths crossword on the maths screen: the number words of the table's answers laid across and
// down on the 14 by 14 grid by the shared word grid builder. The child taps a word's first cell to
// see its question and types the answer's letters; the play is the spelling crossword's own, with
// letters judged in their exact case.
#include "maths/MathsGames.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {

void tablesTester::startCrossword() {
  if (!gridBuilder_ || gridBuilder_->placed().empty()) return;
  show("gridStartButton", false);
  gameStarted = true;
  wordCount = 0;
  timeCounter = 0;
  crosswordCounter = 0;
  const auto& placed = gridBuilder_->placed();
  crossWordWords.clear();
  acrossWords.clear();
  downWords.clear();
  std::vector<std::vector<std::string>> letters;
  for (const PlacedWord& each : placed) {
    const std::string& text = wordsearchWords[each.wordIndex];
    crossWordWords.push_back(text);
    (each.down ? downWords : acrossWords).push_back(text);
    letters.push_back(lettersOf(text));
  }
  crossword_ = std::make_unique<CrosswordPlay>(
      CrosswordPlay::Rules{.caseMatters = true}, placed, std::move(letters),
      [this](GridPos pos, CrosswordCell cell) { paintCrosswordCell(gridTile(pos), cell); });
  crossword_->hideLetters(gridBuilder_->grid());
  show("wordSearch", true);
  show("crosswordInfo", true);
  show("wordInput", true);
  show("crosswordBackspaceButton", true);
  auto& field = component<InputField>("wordInput");
  field.setTextWithoutNotify("");
  crosswordListener_ =
      listenForCrosswordKeys(field, [this](const std::string& key) { crosswordKey(key); });
  field.activate();
}

void tablesTester::crosswordTapped(GridPos pos) {
  focusWordInputAfterPress();
  show("acrossOrDown", false);
  show("wordsearchQuestion", true);
  if (!crossword_) return;
  switch (crossword_->tap(pos)) {
    case CrosswordPlay::Tap::Chooser:
      show("wordsearchQuestion", false);
      show("acrossOrDown", true);
      return;
    case CrosswordPlay::Tap::Chosen:
      return crosswordWordChosen();
    case CrosswordPlay::Tap::NoWord:
      return;
  }
}

// The chosen word's question is shown; its letters go to the answer field.
void tablesTester::crosswordWordChosen() {
  const PlacedWord& chosen = crossword_->placed()[*crossword_->chosen()];
  crosswordCounter = 0;
  word = wordsearchWords[chosen.wordIndex];
  setText("wordsearchQuestion", wordsearchQuestions[chosen.wordIndex]);
}

// A press on the grid or the chooser takes the focus from the answer field; it is given back once
// the press is over, so that the keys go on to the chosen word.
void tablesTester::focusWordInputAfterPress() {
  invoke("focusWordInput", 0, [this] {
    if (object("wordInput").activeInHierarchy()) component<InputField>("wordInput").activate();
  });
}

void tablesTester::acrossClicked() {
  show("acrossOrDown", false);
  show("wordsearchQuestion", true);
  focusWordInputAfterPress();
  if (crossword_ && crossword_->chooseDirection(false)) crosswordWordChosen();
}

void tablesTester::downClicked() {
  show("acrossOrDown", false);
  show("wordsearchQuestion", true);
  focusWordInputAfterPress();
  if (crossword_ && crossword_->chooseDirection(true)) crosswordWordChosen();
}

void tablesTester::crosswordKey(const std::string& key) {
  if (gameNumber != kMathsCrossword || !gameStarted || !crossword_) return;
  const CrosswordPlay::Key result = crossword_->key(key);
  crosswordCounter = crossword_->cursor();
  wordCount = crossword_->completed();
  if (result == CrosswordPlay::Key::Wrong) return playEffect("incorrectAudio");
  if (result == CrosswordPlay::Key::CrosswordComplete) finishCrossword();
}

void tablesTester::crosswordbackspaceClicked() {
  if (gameNumber != kMathsCrossword || !gameStarted || !crossword_) return;
  crossword_->backspace();
  crosswordCounter = crossword_->cursor();
  component<InputField>("wordInput").activate();
}

void tablesTester::finishCrossword() {
  questionCounter = 0;
  crossWordWords.clear();
  acrossWords.clear();
  downWords.clear();
  if (crosswordListener_ >= 0)
    component<InputField>("wordInput").onValueChanged.removeListener(crosswordListener_);
  crosswordListener_ = -1;
  for (const char* control :
       {"wordInput", "crosswordInfo", "acrossOrDown", "crosswordBackspaceButton"})
    show(control, false);
  closeGrid();
  gridGameWon();
}

}  // namespace quillby
