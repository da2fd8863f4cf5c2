/*
 * Picks the source of a word's definition by searching the listed entries first and falling back
 * on the interface language; it only names the source and fetches nothing.
 */
#include "spelling/Definitions.hpp"

namespace quillby {

DefinitionSource definitionSource(const WordEntries& definitions, const std::string& word,
                                  const std::string& languageSet) {
  using Kind = DefinitionSource::Kind;
  if (definitions.empty()) return {};
  for (const auto& entry : definitions)
    if (wordOf(entry) == word) {
      const std::string& text = fieldOf(entry, 1);
      // The first match ends the search, so a later duplicate with a text is not reached.
      return text.empty() ? DefinitionSource{} : DefinitionSource{Kind::Listed, text};
    }
  if (languageSet == "English") return {Kind::EnglishDictionary, {}};
  if (languageSet == "French") return {Kind::FrenchDictionary, {}};
  return {Kind::Completion, {}};
}

}  // namespace quillby
