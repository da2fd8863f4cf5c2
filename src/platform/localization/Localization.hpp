#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Log.hpp"

namespace quillby {

// String tables ("Scripts", "UI") and text assets ("Assets") of the display locale.
// Files: <root>/<lang>/Scripts.json, UI.json (objects of entry key -> text) and
// <root>/<lang>/Assets/<entry>.txt, lang being en, fr, es, de or sv. The three English locales
// share "en". A missing entry reads as its key, which is the English text for most entries.
class Localization final {
 public:
  Localization(std::filesystem::path root, Log& log);

  // Selects the display locale by id ("en_US", "fr_FR", ...) and names it ("French (fr)").
  // Loads the language's tables; an unreadable table is logged and reads as its keys.
  void selectLocale(std::string_view localeId, std::string_view displayName);
  bool hasSelectedLocale() const { return !localeId_.empty(); }
  const std::string& localeId() const { return localeId_; }
  const std::string& displayName() const { return displayName_; }
  // "en", "fr", "es", "de" or "sv": the folder of the selected locale.
  const std::string& languageFolder() const { return languageFolder_; }

  // The text of `key` in `table`, or `key` itself when the table lacks it.
  std::string text(std::string_view table, std::string_view key) const;
  bool hasText(std::string_view table, std::string_view key) const;
  // The text asset `entry` of the table "Assets"; empty (and logged) when the file is missing.
  std::optional<std::string> asset(std::string_view entry) const;
  // The same of the language of folder `language` (see languageFolder()), whichever is selected.
  std::optional<std::string> asset(std::string_view entry, std::string_view language) const;

  // Changes whenever the locale changes, so that shown texts can refresh themselves.
  std::uint64_t revision() const { return revision_; }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  Table loadTable(std::string_view table) const;

  std::filesystem::path root_;
  Log& log_;
  std::string localeId_;
  std::string displayName_;
  std::string languageFolder_;
  std::map<std::string, Table, std::less<>> tables_;
  std::uint64_t revision_ = 0;
};

// The folder of a locale id: "fr_FR" -> "fr"; unknown languages -> "en".
std::string languageFolderOf(std::string_view localeId);

// `pattern` with every "{name}" replaced by `value`, so that each language's table places a
// value where its own word order needs it ("{level} words", "Wörter der {level}").
std::string fillPlaceholder(std::string_view pattern, std::string_view name,
                            std::string_view value);

}  // namespace quillby
