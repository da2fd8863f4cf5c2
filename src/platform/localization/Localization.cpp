/*
 * Keeps the string tables of one selected language in memory and reads text assets from disk on
 * each request. Selecting a locale maps its id to a language folder, reloads both tables from that
 * folder and then raises the revision, which tells holders of shown texts to fetch them again.
 * Lookups never fail: a missing table or entry gives back the key, so file problems show up only
 * in the log.
 */
#include "platform/localization/Localization.hpp"

#include <array>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace quillby {
namespace {

constexpr std::array<std::string_view, 5> kLanguageFolders = {"en", "fr", "es", "de", "sv"};
constexpr std::string_view kFallbackFolder = "en";

// A file that opens but holds nothing gives an empty string, not nullopt, so callers can tell an
// empty file from an unreadable one.
std::optional<std::string> readBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (stream.bad()) return std::nullopt;
  return bytes;
}

// An entry name becomes part of a file path, so it must stay a plain file name inside the
// language's asset folder.
bool isPlainEntryName(std::string_view entry) {
  // These names contain none of the characters refused below, yet "." and ".." would point at a
  // folder.
  if (entry.empty() || entry == "." || entry == "..") return false;
  for (char c : entry)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

}  // namespace

// Cuts the id at the first "_" or "-" and matches the rest exactly, case included: "sv_SE" gives
// "sv", a bare "de" stays whole, and "FR_fr" falls back to "en".
std::string languageFolderOf(std::string_view localeId) {
  const std::string_view language = localeId.substr(0, localeId.find_first_of("_-"));
  for (std::string_view folder : kLanguageFolders)
    if (language == folder) return std::string(folder);
  return std::string(kFallbackFolder);
}

Localization::Localization(std::filesystem::path root, Log& log)
    : root_(std::move(root)), log_(log) {}

void Localization::selectLocale(std::string_view localeId, std::string_view displayName) {
  localeId_ = localeId;
  displayName_ = displayName;
  // Must be set before the tables load, since loadTable builds its path from it.
  languageFolder_ = languageFolderOf(localeId);
  tables_.clear();
  for (std::string_view table : {"Scripts", "UI"})
    tables_.emplace(std::string(table), loadTable(table));
  ++revision_;
}

std::string Localization::text(std::string_view table, std::string_view key) const {
  const auto found = tables_.find(table);
  if (found == tables_.end()) return std::string(key);
  const auto entry = found->second.find(key);
  if (entry == found->second.end()) return std::string(key);
  return entry->second;
}

bool Localization::hasText(std::string_view table, std::string_view key) const {
  const auto found = tables_.find(table);
  return found != tables_.end() && found->second.contains(key);
}

std::optional<std::string> Localization::asset(std::string_view entry) const {
  return asset(entry, languageFolder_);
}

std::optional<std::string> Localization::asset(std::string_view entry,
                                               std::string_view language) const {
  // An empty language passes the check because it means the fallback folder; this is also what the
  // one-argument form hands over before a locale is selected.
  if (!isPlainEntryName(entry) || (!language.empty() && !isPlainEntryName(language))) {
    log_.error("Refused the text asset name \"" + std::string(entry) +
               "\": it is not a plain file name");
    return std::nullopt;
  }
  const std::string folder(language.empty() ? kFallbackFolder : language);
  const auto file = root_ / folder / "Assets" / (std::string(entry) + ".txt");
  auto bytes = readBytes(file);
  if (!bytes) log_.error("Missing text asset \"" + std::string(entry) + "\": " + file.string());
  return bytes;
}

Localization::Table Localization::loadTable(std::string_view table) const {
  const auto file = root_ / languageFolder_ / (std::string(table) + ".json");
  const auto bytes = readBytes(file);
  if (!bytes) {
    log_.error("Cannot read the string table " + file.string() + "; its texts show as keys");
    return {};
  }
  // With exceptions off, malformed text yields a discarded value, which the next check turns into
  // an empty table.
  const auto document = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded() || !document.is_object()) {
    log_.error("The string table " + file.string() +
               " is not a JSON object of texts; its texts show as keys");
    return {};
  }
  Table texts;
  std::size_t skipped = 0;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string())
      texts.emplace(key, value.get<std::string>());
    else
      ++skipped;
  }
  if (skipped > 0)
    log_.error("The string table " + file.string() + " has " + std::to_string(skipped) +
               " entries that are not texts; they show as keys");
  return texts;
}

// Copies the stretches between placeholders and continues after each one in the pattern, so a
// value that itself contains "{name}" is not expanded again. With "{level} words", "level" and
// "B1", the first match is at 0, the search resumes at 7 and the result is "B1 words".
std::string fillPlaceholder(std::string_view pattern, std::string_view name,
                            std::string_view value) {
  const std::string placeholder = "{" + std::string(name) + "}";
  std::string filled;
  std::size_t from = 0;
  for (std::size_t at = pattern.find(placeholder); at != std::string_view::npos;
       at = pattern.find(placeholder, from)) {
    filled.append(pattern.substr(from, at - from)).append(value);
    from = at + placeholder.size();
  }
  return filled.append(pattern.substr(from));
}

}  // namespace quillby
