// The spelling games' steps on the spelling test screen: the start button, fill in the blanks,
// multiple choice, word scramble and pop the balloons; their endings are in
// spellingTestGameEndings.cpp.

#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/AnswerRule.hpp"
#include "spelling/GameWords.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/populateWordScramble.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

constexpr int kChoiceCount = 4;
constexpr int kFillInTheBlanksBestTimeCoins = 5;
constexpr int kMultipleChoiceBestTimeCoins = 10;

const char* const kCorrectPicture = "art/spelling/correct.svg";
const char* const kIncorrectPicture = "art/spelling/incorrect.svg";

// The right-or-wrong mark stands beside the answer field's top right corner, clear of the field
// and of the right-spelling panel below it.
constexpr Vec2 kMarkSize{64, 64};
constexpr float kMarkGap = 8;

// About 7 in 26 letter balloons carry the missing letter, the others a letter from "h" to "z".
constexpr int kMissingLetterDraws = 7;

std::string choiceName(int slot) {
  return "choice" + std::to_string(slot);
}

// What each game asks the child to do, above its start button and its play buttons.
const char* instructionsOf(int game) {
  switch (game) {
    case gameSelected::kFillInTheBlanks:
      return "Type the missing letter";
    case gameSelected::kWordSearch:
      return "Find the word you hear";
    case gameSelected::kMultipleChoice:
      return "Pick the right spelling";
    case gameSelected::kWordScramble:
      return "Tap the letters in the right order";
    case gameSelected::kCrossword:
      return "Write the words you hear in the crossword";
    case gameSelected::kPopTheBalloons:
      return "Pop the balloons with the wrong letters";
    default:
      return "Type the word you hear";
  }
}

}  // namespace

void spellingTest::registerGameHandlers() {
  handle("startGameClicked", &spellingTest::startGameClicked);
  handle("checkAnswer", &spellingTest::checkAnswer);
  handle("playAnotherGame", &spellingTest::playAnotherGame);
  handle("popTheBalloon", &spellingTest::popTheBalloon);
  handle("checkBalloonLetter", &spellingTest::checkBalloonLetter);
}

bool spellingTest::providedGame() const {
  return !spellingLists::currentCorrectProvidedWordsString.empty();
}

// A provided game asks every slot of the run; a custom run's list keeps one empty slot at its end.
bool spellingTest::lastWordOfRun() const {
  const int slots = static_cast<int>(currentList.size());
  return providedGame() ? wordCount + 1 >= slots : wordCount + 2 >= slots;
}

// Each word of a game is judged once, whatever arrives for it afterwards (a second tap, a second
// balloon, a letter typed during the pause after an answer).
bool spellingTest::claimJudgement() {
  if (!gameStarted || judgedWord_ == wordCount) return false;
  judgedWord_ = wordCount;
  return true;
}

// --- Start ---------------------------------------------------------------------------------------

void spellingTest::showGameInstructions() {
  component<Text>("instructions").localize({"UI", instructionsOf(testOrPractice::gameNumber)});
}

void spellingTest::startGameClicked() {
  if (wordsearchStarted) return;
  gameStarted = wordsearchStarted = true;
  const int game = testOrPractice::gameNumber;
  showGameInstructions();
  show("startGame", false);
  show("startTest", false);
  // The typed test's hint does not fit a game: the field takes one letter or shows the answer.
  wordInput_->placeholderLocalized.reset();
  wordInput_->placeholder.clear();
  showWordOrPicture();
  switch (game) {
    case gameSelected::kFillInTheBlanks:
      placeMarkBesideAnswer();
      show("wordInput", true);
      wordInput_->readOnly = false;
      blankALetter();
      changeListener_ = wordInput_->onValueChanged.addListener(
          [this](const std::string& text) { wordInputChanged(text); });
      focusWordInput();
      break;
    case gameSelected::kMultipleChoice:
      show("multipleChoice", true);
      setupMultipleChoice();
      break;
    case gameSelected::kPopTheBalloons:
      show("instructions", false);  // the balloons' notice takes its place
      show("poptheballoons", true);
      setText("poptheballoonstext", scripts("Pop all the incorrect letters"));
      show("changeVoiceButton", false);
      placeMarkBesideAnswer();
      showBlankedAnswer();
      balloons.start(scene(), object("poptheballoons"), object("balloon"), wordCount);
      break;
    case gameSelected::kWordScramble:
      placeMarkBesideAnswer();
      show("instructions", false);  // the tiles' own notice takes its place
      show("wordInput", true);
      wordInput_->readOnly = true;  // the tiles write the answer
      wordInput_->setTextWithoutNotify("");
      showLetterTiles();
      break;
    default:
      break;
  }
  PlayWord();
}

// The word's picture on the preschool level, where there are no sentences; else the sentence.
void spellingTest::showWordOrPicture() {
  show("playword", true);
  const bool preschool = preschoolLevel();
  show("playSentenceButton", !preschool);
  if (preschool) {
    // A next word's picture is drawn for both picture holders; this screen's games show it here.
    Image& shown = component<Image>("wordImage");
    if (wordCount > 0) shown.sprite = component<Image>("wordSearchImage").sprite;
    show("wordSearchImage", false);
  }
  show("wordImage", preschool);
}

// The blanked word shows in the answer field until a letter is typed; a right answer then shows
// the whole word in its place (a wrong one shows both spellings below).
void spellingTest::blankALetter() {
  missingLetter = missingLetterIndex(charWord.size(), *services().random);
  const std::string blanked = blankedWord(charWord, missingLetter);
  setText("blankwordtext", blanked);
  object("blankwordimage").rect() = object("wordInput").rect();
  show("blankwordimage", false);
  wordInput_->placeholder = blanked;
}

void spellingTest::placeMarkBesideAnswer() {
  const RectTransform& field = object("wordInput").rect();
  const Vec2 corner{field.offsetMax.x + kMarkGap + kMarkSize.x / 2, field.offsetMin.y};
  object("resultImage").rect() = RectTransform::anchored(field.anchorMax, corner, kMarkSize);
}

void spellingTest::showLetterTiles() {
  show("wordscrambleLetters", true);
  show("wordscrambleText", true);
  if (auto* tiles = object("wordscrambleLetters").get<populateWordScramble>())
    tiles->populate();
  else
    scene().reportError("the letter-tile panel has no populateWordScramble");
}

// Called by the next-word step once the next word is taken.
void spellingTest::nextGameWord() {
  switch (testOrPractice::gameNumber) {
    case gameSelected::kFillInTheBlanks:
      showWordOrPicture();
      blankALetter();
      show("wordInput", true);
      wordInput_->setTextWithoutNotify("");
      wordInput_->onValueChanged.removeListener(changeListener_);
      changeListener_ = wordInput_->onValueChanged.addListener(
          [this](const std::string& text) { wordInputChanged(text); });
      focusWordInput();
      break;
    case gameSelected::kMultipleChoice:
      showWordOrPicture();
      show("multipleChoice", true);
      setupMultipleChoice();
      break;
    case gameSelected::kWordScramble:
      showWordOrPicture();
      show("wordInput", true);
      wordInput_->setTextWithoutNotify("");
      showLetterTiles();
      break;
    case gameSelected::kPopTheBalloons:
      balloons.ask(wordCount);
      showWordOrPicture();
      showBlankedAnswer();
      break;
    default:
      break;
  }
}

// Pop the balloons shows the blanked word in the answer field, which only the balloons fill.
void spellingTest::showBlankedAnswer() {
  missingLetter = missingLetterIndex(charWord.size(), *services().random);
  show("wordInput", true);
  wordInput_->readOnly = true;
  wordInput_->setTextWithoutNotify(blankedWord(charWord, missingLetter));
  wordInput_->setCaretPosition(static_cast<std::size_t>(missingLetter));
}

// --- Fill in the blanks --------------------------------------------------------------------------

// The first change of the answer field fills the blank: one try per word.
void spellingTest::wordInputChanged(const std::string& text) {
  if (testOrPractice::gameNumber != gameSelected::kFillInTheBlanks || !claimJudgement()) return;
  wordInput_->onValueChanged.removeListener(changeListener_);
  std::vector<std::string> filled = charWord;
  if (static_cast<std::size_t>(missingLetter) < filled.size())
    filled[static_cast<std::size_t>(missingLetter)] = text;
  const std::string answer = joinLetters(filled);
  wordInput_->setTextWithoutNotify(answer);
  show("nextword", true);
  show("resultImage", true);
  show("wordInput", false);
  if (answerIsRight(answer, word)) {
    setText("blankwordtext", word);
    show("blankwordimage", true);
    playCharacter("TK_idlehappy");
    setText("correctSpelling", "");
    component<Image>("resultImage").sprite = kCorrectPicture;
    ++correctCounter;
    correctWords.push_back(word);
    playEffect("correctAudio");
  } else {
    judgeWrong(answer);
  }
  if (lastWordOfRun()) endScoredGame(kFillInTheBlanksBestTimeCoins);
  wordInput_->setTextWithoutNotify("");
}

// --- Multiple choice -----------------------------------------------------------------------------

void spellingTest::setupMultipleChoice() {
  const MultipleChoices made = multipleChoices(word, *services().random);
  correctAnswerPosition = made.rightSlot;
  for (int slot = 0; slot < kChoiceCount; ++slot) {
    GameObject& button = object(choiceName(slot));
    button.setActive(true);
    button.getInChildren<Text>()->setText(made.choices[static_cast<std::size_t>(slot)]);
  }
}

void spellingTest::checkAnswer(GameObject& choiceButton) {
  if (testOrPractice::gameNumber != gameSelected::kMultipleChoice || !claimJudgement()) return;
  show("multipleChoice", false);
  const Text* label = choiceButton.getInChildren<Text>();
  const std::string picked = label != nullptr ? label->text() : std::string();
  show("resultImage", true);
  if (picked == word) {
    component<Image>("resultImage").sprite = kCorrectPicture;
    playEffect("correctAudio");
    playCharacter("TK_clap");
    petReacts(PetReaction::Cheer);
    ++correctCounter;
    correctWords.push_back(word);
  } else {
    choiceButton.setActive(false);
    judgeWrong(picked);
  }
  show("nextword", true);
  if (lastWordOfRun()) endScoredGame(kMultipleChoiceBestTimeCoins);
}

// --- Word scramble -------------------------------------------------------------------------------

void spellingTest::wordScrambled() {
  if (testOrPractice::gameNumber != gameSelected::kWordScramble || !claimJudgement()) return;
  show("resultImage", true);
  component<Image>("resultImage").sprite = kCorrectPicture;
  playEffect("correctAudio");
  ++correctCounter;
  if (lastWordOfRun()) {
    finishWordScramble();
    return;
  }
  show("nextword", true);
  show("wordscrambleText", false);
}

// --- Pop the balloons ----------------------------------------------------------------------------

void spellingTest::updateBalloons() {
  if (testOrPractice::gameNumber != gameSelected::kPopTheBalloons || !gameStarted) return;
  if (nextWord_ == nullptr) nextWord_ = &object("nextword");
  if (nextWord_->activeSelf()) return;
  balloons.update(scene().deltaTime(), *services().random, [this](Random& random, int) {
    const int draw = random.range(0, static_cast<int>(alphabet.size()));
    const auto missing = static_cast<std::size_t>(missingLetter);
    return draw < kMissingLetterDraws && missing < charWord.size()
               ? charWord[missing]
               : alphabet[static_cast<std::size_t>(draw)];
  });
}

void spellingTest::popTheBalloon(GameObject& balloon) {
  if (balloons.pop(balloon)) playEffect("pop");
}

// The first balloon to reach the target decides the word; all the others go with it.
void spellingTest::checkBalloonLetter(GameObject& balloon) {
  if (testOrPractice::gameNumber != gameSelected::kPopTheBalloons || !balloons.claim(balloon) ||
      !claimJudgement())
    return;
  const Text* letter = balloon.get<Text>();
  const auto missing = static_cast<std::size_t>(missingLetter);
  const bool right =
      letter != nullptr && missing < charWord.size() && letter->text() == charWord[missing];
  show("resultImage", true);
  if (right) {
    component<Image>("resultImage").sprite = kCorrectPicture;
    playEffect("correctAudio");
    wordInput_->setTextWithoutNotify(word);
    ++correctCounter;
    correctWords.push_back(word);
  } else {
    show("wordInput", false);
    component<Image>("resultImage").sprite = kIncorrectPicture;
    setText("correctSpelling", scripts("Correct Spelling is ") + "\n" + word);
    show("results", true);
    playEffect("incorrectAudio");
  }
  balloons.clear();
  if (lastWordOfRun()) {
    finishWordScramble();
    return;
  }
  show("nextword", true);
}

}  // namespace quillby
