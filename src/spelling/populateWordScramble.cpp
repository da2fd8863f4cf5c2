#include "spelling/populateWordScramble.hpp"

#include <algorithm>

#include "core/login.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/GameWords.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {
namespace {

constexpr float kTileGap = 0.08f;  // of a tile's slot, each side

}  // namespace

populateWordScramble::populateWordScramble() {
  handle("tileSelected", &populateWordScramble::tileSelected);
}

void populateWordScramble::populate() {
  removeTiles();
  letterCount = 0;
  spellingtest_ = static_cast<spellingTest*>(scene().behaviourOfType("spellingTest"));
  letters_ = lettersOf(spellingTest::word);
  shuffledWord = scrambledLetters(letters_, *services().random);
  GameObject& content = object("Content");
  GameObject& templateTile = object("lettObject");
  for (std::size_t k = 0; k < shuffledWord.size(); ++k) {
    GameObject& tile = scene().instantiate(templateTile, content);
    tile.setName("letter" + std::to_string(k + 1));
    tile.setActive(true);
    if (Text* text = tile.getInChildren<Text>()) text->setText(shuffledWord[k]);
    placeTile(tile, k, shuffledWord.size());
    newObj.push_back(&tile);
  }
}

// The tiles share the panel's width in square slots, centred, never taller than the panel.
void populateWordScramble::placeTile(GameObject& tile, std::size_t index, std::size_t count) {
  const Rect area = scene().rectOf(object("Content"));
  float slot = 1.0f / static_cast<float>(count);
  if (area.width > 0) slot = std::min(slot, area.height / area.width);
  const float left = 0.5f - slot * static_cast<float>(count) / 2 + slot * static_cast<float>(index);
  RectTransform& rect = tile.rect();
  rect.anchorMin = {left + slot * kTileGap, 0};
  rect.anchorMax = {left + slot * (1 - kTileGap), 1};
  rect.offsetMin = rect.offsetMax = {0, 0};
  rect.aspect = 1;
}

void populateWordScramble::removeTiles() {
  for (GameObject* tile : newObj) tile->destroy();
  newObj.clear();
}

void populateWordScramble::playUnlessMuted(const std::string& source) {
  if (!login::soundsAreMuted) component<AudioSource>(source).play();
}

void populateWordScramble::tileSelected(GameObject& tile) {
  if (spellingtest_ == nullptr || static_cast<std::size_t>(letterCount) >= letters_.size()) return;
  const Text* text = tile.getInChildren<Text>();
  if (text == nullptr || text->text() != letters_[static_cast<std::size_t>(letterCount)]) {
    playUnlessMuted("incorrectAudio");
    return;
  }
  InputField& answer = component<InputField>("wordInput");
  const std::string before = letterCount == 0 ? std::string() : answer.text();
  answer.setTextWithoutNotify(before + text->text());
  answer.setCaretPosition(answer.length());
  ++letterCount;
  playUnlessMuted("tap");
  if (static_cast<std::size_t>(letterCount) < letters_.size()) return;
  removeTiles();
  spellingtest_->wordScrambled();
}

}  // namespace quillby
