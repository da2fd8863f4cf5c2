#include "maths/populateNumberScramble.hpp"

#include <algorithm>

#include "core/Counters.hpp"
#include "core/login.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/GameWords.hpp"

namespace quillby {
namespace {

constexpr float kLargestTile = 96;
constexpr float kTileGap = 0.06f;  // of a tile's slot, each side
constexpr int kWrongTileCoins = 5;
constexpr double kPauseSeconds = 1.0;

}  // namespace

populateNumberScramble::populateNumberScramble() {
  handle("tileSelected", &populateNumberScramble::tileSelected);
}

void populateNumberScramble::populate() {
  removeTiles();
  letterCount = 0;
  tablestester_ = static_cast<tablesTester*>(scene().behaviourOfType("tablesTester"));
  letters_ = lettersOf(tablesTester::word);
  shuffledWord = scrambledLetters(letters_, *services().random);
  services().log->info("number scramble " + tablesTester::word + " as " +
                       joinLetters(shuffledWord));
  GameObject& content = object("Content");
  const GameObject& templateTile = object("lettObject");
  for (std::size_t k = 0; k < shuffledWord.size(); ++k) {
    GameObject& tile = scene().instantiate(templateTile, content);
    tile.setName("letter" + std::to_string(k + 1));
    tile.setActive(true);
    if (Text* text = tile.getInChildren<Text>()) text->setText(shuffledWord[k]);
    placeTile(tile, k, shuffledWord.size());
    newObj.push_back(&tile);
  }
}

// Square tiles in centred rows, as large as the panel allows for the word's length.
void populateNumberScramble::placeTile(GameObject& tile, std::size_t index, std::size_t count) {
  const Rect area = scene().rectOf(object("Content"));
  std::size_t perRow = count;
  float side = 0;
  for (std::size_t columns = 1; columns <= count; ++columns) {
    const std::size_t rows = (count + columns - 1) / columns;
    const float fits = std::min({area.width / static_cast<float>(columns),
                                 area.height / static_cast<float>(rows), kLargestTile});
    if (fits >= side) side = fits, perRow = columns;
  }
  const std::size_t rows = (count + perRow - 1) / perRow;
  const std::size_t row = index / perRow, column = index % perRow;
  const std::size_t inThisRow = row + 1 < rows ? perRow : count - row * perRow;
  const float left =
      (area.width - side * static_cast<float>(inThisRow)) / 2 + side * static_cast<float>(column);
  const float top =
      (area.height - side * static_cast<float>(rows)) / 2 + side * static_cast<float>(row);
  const float gap = side * kTileGap;
  tile.rect() = RectTransform::anchored({0, 0}, {left + gap, top + gap},
                                        {side - 2 * gap, side - 2 * gap}, {0, 0});
}

void populateNumberScramble::removeTiles() {
  for (GameObject* tile : newObj) tile->destroy();
  newObj.clear();
}

void populateNumberScramble::playUnlessMuted(const std::string& source) {
  if (!login::soundsAreMuted) component<AudioSource>(source).play();
}

void populateNumberScramble::tileSelected(GameObject& tile) {
  if (tablestester_ == nullptr || static_cast<std::size_t>(letterCount) >= letters_.size()) return;
  const Text* text = tile.getInChildren<Text>();
  if (text == nullptr || text->text() != letters_[static_cast<std::size_t>(letterCount)])
    return wrongTile();
  Text& answer = component<Text>("answerText");
  answer.setText((letterCount == 0 ? std::string() : answer.text()) + text->text());
  ++letterCount;
  playUnlessMuted("tap");
  if (static_cast<std::size_t>(letterCount) == letters_.size()) wordDone();
}

void populateNumberScramble::wrongTile() {
  playUnlessMuted("incorrectAudio");
  if (login::coinsCounter < kWrongTileCoins) return;
  login::coinsCounter = addToCount(login::coinsCounter, -kWrongTileCoins);
  services().prefs->setInt(login::selectedChild + "coins", login::coinsCounter);
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
}

void populateNumberScramble::wordDone() {
  Image& result = component<Image>("resultImage");
  result.sprite = "art/spelling/correct.svg";
  object("resultImage").setActive(true);
  playUnlessMuted("correctAudio");
  removeTiles();
  if (tablestester_->wordCount + 1 >= static_cast<int>(tablesTester::wordsearchQuestions.size())) {
    object("resultImage").setActive(false);
    tablestester_->finishNumberScramble();
  } else {
    startRoutine(Example());
  }
}

Routine populateNumberScramble::Example() {
  co_await seconds(kPauseSeconds);
  tablestester_->nextScrambleWord();
  populate();
}

}  // namespace quillby
