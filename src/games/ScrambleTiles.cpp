/*
 * Lays a word's letters as shuffled tiles and checks taps against the word in its own order.
 * layTiles fills letters_ and the tiles and sets letterCount to 0; tileSelected then compares each
 * tapped tile with the letter at letterCount, and reports the result through the virtual methods a
 * game overrides. The two free functions do the shuffling and the tile geometry, and use no state
 * of the class.
 */
#include "games/ScrambleTiles.hpp"

#include <algorithm>

#include "core/login.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/Letters.hpp"

namespace quillby {

std::vector<std::string> scrambledLetters(const std::vector<std::string>& letters, Random& random) {
  std::vector<std::string> drawnOne, drawnZero;
  // For c, a, t with the draws 0, 1, 0 the result is a, c, t. Equal draws for all letters would
  // give the word back, which is why the reversal follows.
  for (const std::string& letter : letters)
    (random.range(0, 2) == 1 ? drawnOne : drawnZero).push_back(letter);
  drawnOne.insert(drawnOne.end(), drawnZero.begin(), drawnZero.end());
  if (drawnOne == letters) std::reverse(drawnOne.begin(), drawnOne.end());
  return drawnOne;
}

TileSpot scrambleTileSpot(float width, float height, std::size_t index, std::size_t count) {
  // A panel not laid out yet is taken as square, so that the spots are still fractions.
  if (width <= 0 || height <= 0) width = height = 1;
  // Tries each number of columns and keeps the one with the largest tiles. The count must be at
  // least 1, as perRow is a divisor below.
  std::size_t perRow = count;
  float side = 0;
  for (std::size_t columns = 1; columns <= count; ++columns) {
    const std::size_t rows = (count + columns - 1) / columns;
    const float fits = std::min({width / static_cast<float>(columns),
                                 height / static_cast<float>(rows), ScrambleTiles::kLargestTile});
    // On a tie the later, wider layout wins. For 5 tiles in 400 x 200, 3 and 4 columns both reach
    // the limit of 96, so 4 are used, in 2 rows.
    if (fits >= side) side = fits, perRow = columns;
  }
  const std::size_t rows = (count + perRow - 1) / perRow;
  const std::size_t row = index / perRow, column = index % perRow;
  // The last row takes what is left and is centred by itself: in that example it holds 5 - 4 = 1
  // tile, whose slot starts at (400 - 96) / 2 = 152.
  const std::size_t inThisRow = row + 1 < rows ? perRow : count - row * perRow;
  const float left =
      (width - side * static_cast<float>(inThisRow)) / 2 + side * static_cast<float>(column);
  const float top = (height - side * static_cast<float>(rows)) / 2 + side * static_cast<float>(row);
  const float gap = side * ScrambleTiles::kTileGap;
  return {{(left + gap) / width, (top + gap) / height},
          {(left + side - gap) / width, (top + side - gap) / height}};
}

ScrambleTiles::ScrambleTiles() {
  handle("tileSelected", &ScrambleTiles::tileSelected);
}

void ScrambleTiles::layTiles(const std::string& word) {
  removeTiles();
  letterCount = 0;
  letters_ = lettersOf(word);
  shuffledWord = scrambledLetters(letters_, *services().random);
  GameObject& content = object("Content");
  const Rect area = scene().rectOf(content);
  const GameObject& templateTile = object("lettObject");
  for (std::size_t k = 0; k < shuffledWord.size(); ++k) {
    GameObject& tile = scene().instantiate(templateTile, content);
    tile.setName("letter" + std::to_string(k + 1));
    tile.setActive(true);
    if (Text* text = tile.getInChildren<Text>()) text->setText(shuffledWord[k]);
    // In fractions of the panel, and square, so that the tiles follow the panel when the window
    // changes size.
    const TileSpot spot = scrambleTileSpot(area.width, area.height, k, shuffledWord.size());
    RectTransform& rect = tile.rect();
    rect.anchorMin = spot.min;
    rect.anchorMax = spot.max;
    // With no offsets the tile's edges lie exactly on its anchors.
    rect.offsetMin = rect.offsetMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    rect.aspect = 1;
    newObj.push_back(&tile);
  }
}

void ScrambleTiles::removeTiles() {
  for (GameObject* tile : newObj) tile->destroy();
  newObj.clear();
}

void ScrambleTiles::playUnlessMuted(const std::string& source) {
  if (!login::soundsAreMuted) component<AudioSource>(source).play();
}

void ScrambleTiles::tileSelected(GameObject& tile) {
  // letterCount is also the index of the letter wanted next, so a tap after the last letter must
  // stop here.
  if (!ready() || static_cast<std::size_t>(letterCount) >= letters_.size()) return;
  const Text* text = tile.getInChildren<Text>();
  if (text == nullptr || text->text() != letters_[static_cast<std::size_t>(letterCount)]) {
    playUnlessMuted("incorrectAudio");
    return wrongTile();
  }
  placeLetter(text->text(), letterCount == 0);
  ++letterCount;
  playUnlessMuted("tap");
  if (static_cast<std::size_t>(letterCount) < letters_.size()) return;
  // The tiles go before wordDone runs, so that a game may lay the next word from there without
  // losing its new tiles.
  removeTiles();
  wordDone();
}

}  // namespace quillby
