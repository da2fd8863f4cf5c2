#pragma once

#include <string>

#include "spelling/WordDraws.hpp"

namespace quillby {

// Where a word's definition comes from: the language's own definitions when the word is listed
// there, else a web source chosen by the interface language.
struct DefinitionSource {
  enum class Kind { Nothing, Listed, EnglishDictionary, FrenchDictionary, Completion };
  Kind kind = Kind::Nothing;
  std::string text;  // the listed definition (Listed only)
};

// The first entry whose word equals `word` exactly (case counts) decides: its definition is spoken
// when it has one, and no web source is asked either way. A word not listed goes to the English
// dictionary ("English"), the French one ("French") or the completion service (any other
// language). Empty definitions data gives nothing.
DefinitionSource definitionSource(const WordEntries& definitions, const std::string& word,
                                  const std::string& languageSet);

}  // namespace quillby
