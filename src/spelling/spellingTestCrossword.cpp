// The crossword on the spelling test screen's word grid: a word chosen by its first cell (across
// or down where two start there), its letters typed one a key, and the end with its coins.

#include "games/CrosswordPlay.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/spellingTest.hpp"
#include "spelling/spellingTestWordGrid.hpp"

namespace quillby {

void spellingTest::crosswordTileTapped(GridPos pos) {
  if (!crossword_) return;
  const CrosswordPlay::Tap tap = crossword_->tap(pos);
  if (tap == CrosswordPlay::Tap::NoWord) return;
  show("acrossOrDown", tap == CrosswordPlay::Tap::Chooser);
  if (tap == CrosswordPlay::Tap::Chosen) crosswordWordChosen();
}

// The chosen word is asked: its picture or its sentence button, and the word spoken.
void spellingTest::crosswordWordChosen() {
  const std::size_t k = *crossword_->chosen();
  crosswordindex = static_cast<int>(k);
  crosswordCounter = 0;
  askGridWord(k, false);
  PlayWord();
  component<Text>("crosswordInfo").colour = kInk;
  // The release of the tap takes the focus from the answer field; it is given back after it.
  invoke("focusWordInput", 0, [this] { focusWordInput(); });
}

void spellingTest::acrossClicked() {
  show("acrossOrDown", false);
  if (crossword_ && crossword_->chooseDirection(false)) crosswordWordChosen();
}

void spellingTest::downClicked() {
  show("acrossOrDown", false);
  if (crossword_ && crossword_->chooseDirection(true)) crosswordWordChosen();
}

// One key typed into the crossword: a right letter shows in the cursor's cell and the cursor moves
// on; a wrong one, or any key before a word is chosen or after it is complete, sounds wrong.
void spellingTest::crosswordKey(const std::string& key) {
  if (!gridPlayStarted_ || !gameStarted || !crossword_) return;
  const CrosswordPlay::Key result = crossword_->key(key);
  crosswordCounter = crossword_->cursor();
  if (result == CrosswordPlay::Key::Wrong) return playEffect("incorrectAudio");
  if (result == CrosswordPlay::Key::Right) return;
  wordCount = crossword_->completed();
  if (!contains(enteredCrosswords, word)) enteredCrosswords.push_back(word);
  if (result == CrosswordPlay::Key::CrosswordComplete) endCrossword();
}

void spellingTest::backspaceClicked() {
  if (!crosswordGame() || !gridPlayStarted_ || !crossword_ || !crossword_->chosen()) return;
  focusWordInput();  // the letters go on to the answer field
  crossword_->backspace();
  crosswordCounter = crossword_->cursor();
}

void spellingTest::endCrossword() {
  wordSearchWordsCounter = wordCount;
  ++wordCount;
  endGridGame(true);
  // The coins and the best time land together.
  services().prefs->transaction([&] {
    coinsWon(kGridGameCoins, "TK_idlehappy");
    if (keepBestTime()) {
      setText("testResult", scripts("new best time") + " " + std::to_string(currentTime));
      payCoins(kGridGameCoins);
    }
  });
}

}  // namespace quillby
