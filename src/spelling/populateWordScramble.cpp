/*
 * Connects the scramble tiles to the spelling test screen: tapped letters go into its answer
 * field, and the finished word is reported back to it.
 */
#include "spelling/populateWordScramble.hpp"

#include "platform/engine/InputField.hpp"
#include "platform/engine/Scene.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {

// ready() tests this pointer and wordDone() calls through it.
void populateWordScramble::populate() {
  spellingtest_ = static_cast<spellingTest*>(scene().behaviourOfType("spellingTest"));
  layTiles(spellingTest::word);
}

void populateWordScramble::placeLetter(const std::string& letter, bool first) {
  InputField& answer = component<InputField>("wordInput");
  const std::string before = first ? std::string() : answer.text();
  answer.setTextWithoutNotify(before + letter);
  answer.setCaretPosition(answer.length());
}

void populateWordScramble::wordDone() {
  spellingtest_->wordScrambled();
}

}  // namespace quillby
