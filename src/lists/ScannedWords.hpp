#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// The words of a list as a recognised text gives them: the text is cut at commas, line feeds and
// blanks; each piece has its straight apostrophes made typographic ("’") and is trimmed at both
// ends of digits, "*", ".", "!", "?", ",", "(" and ")"; pieces that trim to nothing are dropped.
// A text that is at most one character long once trimmed (blanks included) gives no words. Order,
// case and repeats stay as the text has them.
//
// A piece that still holds something a list word may not (a "/" or "\", "..", a control
// character, as in "and/or" or a carriage return) is cut there as well, so one such piece cannot
// make the whole list unsavable; each part is trimmed and kept when not empty. A word longer than
// the store keeps (CustomListStore::kLongestEntry UTF-16 units) is dropped.
std::vector<std::string> scannedWords(std::string_view text);

// The language hint sent with a text recognition request for the interface locale ("de_DE"
// gives "german"); English for any locale without its own hint.
std::string recognitionLanguageHint(std::string_view locale);

}  // namespace quillby
