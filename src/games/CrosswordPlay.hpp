#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/WordGridBuilder.hpp"

namespace quillby {

class GameObject;
class InputField;

// What a crossword cell shows: a blank cell of no word, a letter still hidden, the cursor (the
// cell to type next), or a letter typed right.
enum class CrosswordCell { Blank, Hidden, Cursor, Solved };

// Paints a grid tile as the cell: its picture and letter colours (a blank cell loses its letter).
void paintCrosswordCell(GameObject& tile, CrosswordCell cell);

// Hands every change of `field` to `key` as one key and empties the field, so that it never keeps
// a letter. Returns the listener, for removing it when the game ends.
int listenForCrosswordKeys(InputField& field, std::function<void(const std::string&)> key);

// The play of a crossword on a built grid, shared by the spelling and the maths screens: a word is
// chosen by tapping its first cell (a chooser decides when an across and a down word start there),
// then typed letter by letter at the cursor; backspace steps the cursor back. A word completed
// again counts once; the crossword is complete when every placed word is.
class CrosswordPlay final {
 public:
  struct Rules {
    // The maths crossword takes a capital only where the word has one; the spelling crossword
    // takes a letter in either case.
    bool caseMatters = false;
  };
  using Painter = std::function<void(GridPos, CrosswordCell)>;

  CrosswordPlay(Rules rules, std::vector<PlacedWord> placed,
                std::vector<std::vector<std::string>> letters, Painter paint);

  // Blank cells where the grid is empty, hidden letters elsewhere.
  void hideLetters(const LetterGrid& grid);

  enum class Tap { NoWord, Chooser, Chosen };
  // A tap on a cell. Only a word's first cell does anything: the earlier choice loses its cursor,
  // and the word starting there is chosen, or the chooser is wanted when two start there.
  Tap tap(GridPos cell);
  // The chooser's answer: the word across (or down) that starts on the tapped cell.
  bool chooseDirection(bool down);

  enum class Key { Wrong, Right, WordComplete, CrosswordComplete };
  // One key: a right letter shows in the cursor's cell and the cursor moves on; a wrong one, or
  // any key before a word is chosen or after it is complete, is wrong.
  Key key(const std::string& key);
  // The cursor steps back one cell inside the chosen word; false when it cannot.
  bool backspace();

  const std::vector<PlacedWord>& placed() const { return placed_; }
  std::optional<std::size_t> chosen() const { return chosen_; }
  int cursor() const { return cursor_; }
  int completed() const { return static_cast<int>(entered_.size()); }
  const std::vector<std::size_t>& entered() const { return entered_; }

 private:
  void choose(std::size_t k);
  const std::vector<std::string>& chosenLetters() const { return letters_[*chosen_]; }

  Rules rules_;
  std::vector<PlacedWord> placed_;
  std::vector<std::vector<std::string>> letters_;  // by placed word
  Painter paint_;
  std::optional<std::size_t> chosen_;
  int cursor_ = 0;
  GridPos tapped_;
  std::vector<std::size_t> entered_;  // placed words completed, each once
};

}  // namespace quillby
