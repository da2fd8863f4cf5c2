/*
 * Keeps the typing state of a crossword and sends each cell change out through the painter
 * callback, so the play itself holds no tiles. A tap picks the word to type, or leaves the pick to
 * chooseDirection when several words start on the cell; key and backspace then move one cursor
 * along that word's tiles. The two free functions at the top tie cells and key input to the
 * engine's components.
 */
#include "games/CrosswordPlay.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

const Colour kWhite{1, 1, 1, 1};
const Colour kBlack{0, 0, 0, 1};
const Colour kMagenta{1, 0, 1, 1};
const Colour kBlue{0, 0, 1, 1};

}  // namespace

void paintCrosswordCell(GameObject& tile, CrosswordCell cell) {
  struct Paint {
    Colour picture, letters;
  };
  // These starting colours are those of Hidden: the letter has the colour of its picture, so it
  // stays on the tile without showing. Solved alone gives the two different colours.
  Paint paint{kWhite, kWhite};
  if (cell == CrosswordCell::Blank) paint = {kBlack, kBlack};
  if (cell == CrosswordCell::Cursor) paint = {kMagenta, kMagenta};
  if (cell == CrosswordCell::Solved) paint = {kBlue, kWhite};
  if (auto* image = tile.get<Image>()) image->colour = paint.picture;
  if (auto* text = tile.get<Text>()) {
    text->colour = paint.letters;
    if (cell == CrosswordCell::Blank) text->setText("");
  }
}

int listenForCrosswordKeys(InputField& field, std::function<void(const std::string&)> key) {
  return field.onValueChanged.addListener([&field, key = std::move(key)](const std::string& text) {
    if (text.empty()) return;
    const std::string typed = text;  // `text` is the field's own, emptied next
    // Emptied without notifying, so that the clearing does not come back to this listener as
    // another change.
    field.setTextWithoutNotify("");
    key(typed);
  });
}

CrosswordPlay::CrosswordPlay(Rules rules, std::vector<PlacedWord> placed,
                             std::vector<std::vector<std::string>> letters, Painter paint)
    : rules_(rules),
      placed_(std::move(placed)),
      letters_(std::move(letters)),
      paint_(std::move(paint)) {
  // One letter list for each placed word, so that chosenLetters can index by word. A word without
  // letters gets an empty list, and key answers Wrong for it.
  letters_.resize(placed_.size());
}

void CrosswordPlay::hideLetters(const LetterGrid& grid) {
  for (int row = 1; row <= grid.rows(); ++row)
    for (int column = 1; column <= grid.columns(); ++column) {
      const GridPos pos{row, column};
      paint_(pos, grid.empty(pos) ? CrosswordCell::Blank : CrosswordCell::Hidden);
    }
}

CrosswordPlay::Tap CrosswordPlay::tap(GridPos cell) {
  std::vector<std::size_t> starting;
  for (std::size_t k = 0; k < placed_.size(); ++k)
    if (placed_[k].tiles.front() == cell) starting.push_back(k);
  if (starting.empty()) return Tap::NoWord;
  // The earlier choice loses its cursor.
  if (chosen_) {
    // After a word's last letter the cursor stands one past its tiles (at 5 for a word of 5), and
    // then there is no cursor cell to hide.
    const auto c = static_cast<std::size_t>(cursor_);
    if (c < placed_[*chosen_].tiles.size())
      paint_(placed_[*chosen_].tiles[c], CrosswordCell::Hidden);
  }
  if (starting.size() > 1) {
    // Kept for chooseDirection, which looks for the word of the wanted direction whose first tile
    // is this cell.
    tapped_ = cell;
    return Tap::Chooser;
  }
  choose(starting.front());
  return Tap::Chosen;
}

bool CrosswordPlay::chooseDirection(bool down) {
  bool found = false;
  for (std::size_t k = 0; k < placed_.size(); ++k)
    if (placed_[k].down == down && placed_[k].tiles.front() == tapped_) {
      choose(k);
      found = true;
    }
  return found;
}

void CrosswordPlay::choose(std::size_t k) {
  chosen_ = k;
  cursor_ = 0;
  paint_(placed_[k].tiles.front(), CrosswordCell::Cursor);
}

CrosswordPlay::Key CrosswordPlay::key(const std::string& key) {
  if (!chosen_) return Key::Wrong;
  const auto& letters = chosenLetters();
  const auto c = static_cast<std::size_t>(cursor_);
  if (c >= letters.size()) return Key::Wrong;
  const bool right =
      rules_.caseMatters ? key == letters[c] : toLowerText(key) == toLowerText(letters[c]);
  if (!right) return Key::Wrong;
  const auto& tiles = placed_[*chosen_].tiles;
  paint_(tiles[c], CrosswordCell::Solved);
  ++cursor_;
  if (c + 1 < letters.size()) {
    paint_(tiles[c + 1], CrosswordCell::Cursor);
    return Key::Right;
  }
  // A word typed a second time is not added again. With 3 words placed, typing the first one twice
  // leaves 1 entry, so the sizes match only once each word has been completed.
  if (std::find(entered_.begin(), entered_.end(), *chosen_) == entered_.end())
    entered_.push_back(*chosen_);
  return entered_.size() == placed_.size() ? Key::CrosswordComplete : Key::WordComplete;
}

bool CrosswordPlay::backspace() {
  if (!chosen_) return false;
  const auto& tiles = placed_[*chosen_].tiles;
  const int c = cursor_;
  // At 0 there is no earlier cell, and past the last tile the word is complete and stays so. From
  // 2, cell 2 is hidden and cell 1 takes the cursor, so the letter at 1 has to be typed again.
  if (c <= 0 || c >= static_cast<int>(tiles.size())) return false;
  paint_(tiles[static_cast<std::size_t>(c)], CrosswordCell::Hidden);
  paint_(tiles[static_cast<std::size_t>(c - 1)], CrosswordCell::Cursor);
  --cursor_;
  return true;
}

}  // namespace quillby
