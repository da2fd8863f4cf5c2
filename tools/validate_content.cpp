// Checks the shipped word content of every interface language: the seven level files, the
// definitions, the word list and the pictures of the preschool level; and the string tables:
// what a table can get wrong mechanically (three dots for an ellipsis, a text left in English,
// with --code: a key the code or a layout asks for that the table lacks; for French the spacing
// of the punctuation).
//
//   validate_content ASSETS_DIR [--skip-pictures] [--code SOURCE_DIR] [--lang en]...
//
// Every problem is printed as `file:line: message` (line 0 for a fault of the whole file); the
// exit status is 1 when there is any problem, 2 on a usage error, 0 otherwise.
// The rules follow how the app reads these files: lines are split at every line feed, nothing is
// trimmed, fields are split at every colon, so a stray colon, carriage return, blank or final
// line feed changes what the app sees.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "TableKeyUses.hpp"
#include "ToolText.hpp"
#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

namespace fs = std::filesystem;
using tools::decodeUtf8;
using tools::encodeUtf8;
using tools::forEachCodePoint;
using tools::isValidUtf8;
using tools::readFile;
using tools::splitAll;

// ---- Reporting -------------------------------------------------------------------------------

class Report {
 public:
  void add(const fs::path& file, std::size_t line, const std::string& message) {
    std::cout << file.string() << ':' << line << ": " << message << '\n';
    ++count_;
  }
  std::size_t count() const { return count_; }

 private:
  std::size_t count_ = 0;
};

// ---- Text helpers ----------------------------------------------------------------------------

// Lower case for the letters of the five languages (Latin-1 and Latin Extended-A); others stay.
char32_t lowerLetter(char32_t cp) {
  if (cp >= U'A' && cp <= U'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  if (cp >= 0x100 && cp <= 0x137 && cp % 2 == 0) return cp + 1;
  if (cp >= 0x139 && cp <= 0x148 && cp % 2 == 1) return cp + 1;
  if (cp >= 0x14A && cp <= 0x177 && cp % 2 == 0) return cp + 1;
  if (cp == 0x178) return 0xFF;
  if ((cp == 0x179 || cp == 0x17B || cp == 0x17D)) return cp + 1;
  return cp;
}

// The small letters that have a capital in the range `lowerLetter` knows, and the sharp s,
// which upper-cases to "SS".
bool isLowerLetter(char32_t cp) {
  constexpr char32_t kRange = 0x180;
  static const std::vector<bool> smallLetters = [] {
    std::vector<bool> letters(kRange, false);
    letters[0xDF] = true;
    for (char32_t upper = 0; upper < kRange; ++upper)
      if (lowerLetter(upper) != upper) letters[lowerLetter(upper)] = true;
    return letters;
  }();
  return cp < kRange && smallLetters[cp];
}

// A character that belongs to a word: letters and digits of any script.
bool isWordCharacter(char32_t cp) {
  if (cp < 0x80)
    return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z') || (cp >= U'0' && cp <= U'9');
  if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7) return false;
  if (cp >= 0x2000 && cp <= 0x206F) return false;  // general punctuation and spaces
  if (cp >= 0x3000 && cp <= 0x303F) return false;
  return true;
}

bool isBlank(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0xA0 || cp == 0x202F || (cp >= 0x2000 && cp <= 0x200B);
}

bool hasEdgeBlank(const std::u32string& text) {
  return !text.empty() && (isBlank(text.front()) || isBlank(text.back()));
}

bool hasBlank(const std::u32string& text) {
  for (char32_t cp : text)
    if (isBlank(cp)) return true;
  return false;
}

// Whether `sentence` holds `word` as a word of its own: the first letter may differ in case
// (a sentence may start with the word), every other letter must be as written. With
// `allowEnding`, the word may be followed by more letters (an inflected form in an example).
bool sentenceHoldsWord(const std::u32string& sentence, const std::u32string& word,
                       bool allowEnding) {
  if (word.empty() || word.size() > sentence.size()) return false;
  for (std::size_t at = 0; at + word.size() <= sentence.size(); ++at) {
    if (at > 0 && isWordCharacter(sentence[at - 1])) continue;
    if (lowerLetter(sentence[at]) != lowerLetter(word[0])) continue;
    if (sentence.compare(at + 1, word.size() - 1, word, 1, word.size() - 1) != 0) continue;
    const std::size_t end = at + word.size();
    if (!allowEnding && end < sentence.size() && isWordCharacter(sentence[end])) continue;
    return true;
  }
  return false;
}

// ---- The content rules -----------------------------------------------------------------------

const std::vector<std::string> kLanguages = {"en", "fr", "es", "de", "sv"};
const std::vector<std::string> kGradeEntries = {"grade1Data", "grade2Data", "grade3Data",
                                                "grade4Data", "grade5Data", "grade6Data"};
constexpr std::size_t kPreschoolCount = 164;
constexpr std::size_t kMinimumDefinitions = 1100;

// The fixed word count of every grade, by language: a finished level must reach exactly 100 %.
const std::map<std::string, std::vector<std::size_t>> kGradeCounts = {
    {"en", {200, 200, 200, 199, 200, 181}}, {"fr", {175, 175, 175, 175, 175, 189}},
    {"sv", {175, 175, 175, 175, 175, 200}}, {"de", {174, 176, 174, 175, 175, 262}},
    {"es", {175, 175, 175, 175, 175, 199}},
};

class ContentChecker {
 public:
  ContentChecker(fs::path assets, Report& report) : assets_(std::move(assets)), report_(report) {}

  // The picture names of the preschool level, line by line (empty when the file is unreadable).
  std::vector<std::string> checkDefaultPreschool() {
    const fs::path path = assets_ / "lists" / "defaultPreschoolData.txt";
    const auto read = readLines(path);
    if (!read) return {};
    std::vector<std::string> names;
    for (const std::string& line : read->lines) names.push_back(splitAll(line, ':')[0]);
    if (names.size() != kPreschoolCount)
      report_.add(path, 0,
                  "has " + std::to_string(names.size()) + " lines, expected " +
                      std::to_string(kPreschoolCount));
    return names;
  }

  void checkLanguage(const std::string& lang, const std::vector<std::string>& pictureNames) {
    taughtWords_.clear();
    checkLevel(lang, "preschoolData", kPreschoolCount, &pictureNames);
    const auto& counts = kGradeCounts.at(lang);
    for (std::size_t grade = 0; grade < kGradeEntries.size(); ++grade)
      checkLevel(lang, kGradeEntries[grade], counts[grade], nullptr);
    checkDefinitions(lang);
    checkWordList(lang);
  }

  void checkPictures(const std::vector<std::string>& pictureNames) {
    const fs::path listPath = assets_ / "lists" / "defaultPreschoolData.txt";
    for (std::size_t i = 0; i < pictureNames.size(); ++i) {
      const std::string& name = pictureNames[i];
      if (name.empty() || name.find('/') != std::string::npos ||
          name.find('\\') != std::string::npos || name.front() == '.') {
        report_.add(listPath, i + 1, "picture name \"" + name + "\" is not a plain file name");
        continue;
      }
      const fs::path folder = assets_ / "pictures";
      if (!fs::exists(folder / (name + ".svg")) && !fs::exists(folder / (name + ".png")))
        report_.add(listPath, i + 1, "picture missing: pictures/" + name + ".svg or .png");
    }
  }

 private:
  fs::path assetFile(const std::string& lang, const std::string& entry) const {
    return assets_ / "localization" / lang / "Assets" / (entry + ".txt");
  }

  // Reads a content file and checks what every content file shares: present, UTF-8 without a
  // byte-order mark, line feeds only, no final line feed. Returns its lines as the app splits
  // them; the empty piece after a final line feed is reported here and left out of the lines, so
  // that the line checks do not report it again (the line counts still include it).
  struct Lines {
    std::vector<std::string> lines;
    std::size_t appCount = 0;  // the number of entries the app sees
  };

  std::optional<Lines> readLines(const fs::path& path) {
    const auto text = readFile(path);
    if (!text) {
      report_.add(path, 0, "file missing or unreadable");
      return std::nullopt;
    }
    if (text->empty()) {
      report_.add(path, 0, "file is empty");
      return std::nullopt;
    }
    if (text->starts_with("\xEF\xBB\xBF"))
      report_.add(path, 1, "starts with a byte-order mark (the first word would carry it)");
    Lines result;
    result.lines = splitAll(*text, '\n');
    result.appCount = result.lines.size();
    std::size_t linesWithReturn = 0;
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
      if (result.lines[i].find('\r') != std::string::npos && ++linesWithReturn == 1)
        report_.add(path, i + 1, "carriage return (use line feeds only)");
      if (!isValidUtf8(result.lines[i])) report_.add(path, i + 1, "not valid UTF-8");
    }
    if (linesWithReturn > 1)
      report_.add(path, 0, std::to_string(linesWithReturn) + " lines hold a carriage return");
    if (text->back() == '\n') {
      report_.add(path, result.appCount, "file ends with a line feed (gives an empty last entry)");
      result.lines.pop_back();
    }
    return result;
  }

  // Decodes a field for the checks below; nullopt (already reported) for bad UTF-8.
  static std::u32string decoded(const std::string& field) {
    return decodeUtf8(field).value_or(std::u32string());
  }

  void checkWordField(const fs::path& path, std::size_t line, const std::string& word) {
    const std::u32string text = decoded(word);
    if (word.empty()) {
      report_.add(path, line, "empty word");
    } else if (hasEdgeBlank(text)) {
      report_.add(path, line, "word \"" + word + "\" starts or ends with a blank");
    } else if (hasBlank(text)) {
      report_.add(path, line, "word \"" + word + "\" holds a blank (one word per line)");
    }
  }

  void checkSentenceField(const fs::path& path, std::size_t line, const std::string& word,
                          const std::string& sentence, bool allowEnding) {
    const std::u32string text = decoded(sentence);
    if (sentence.empty()) {
      report_.add(path, line, "empty sentence");
      return;
    }
    if (hasEdgeBlank(text)) report_.add(path, line, "sentence starts or ends with a blank");
    if (!word.empty() && !sentenceHoldsWord(text, decoded(word), allowEnding))
      report_.add(path, line, "sentence does not contain the word \"" + word + "\"");
  }

  void checkLevel(const std::string& lang, const std::string& entry, std::size_t expected,
                  const std::vector<std::string>* pictureNames) {
    const fs::path path = assetFile(lang, entry);
    const auto read = readLines(path);
    if (!read) return;
    const std::vector<std::string>* lines = &read->lines;
    if (read->appCount != expected)
      report_.add(path, 0,
                  "has " + std::to_string(read->appCount) + " lines, expected exactly " +
                      std::to_string(expected));
    if (pictureNames && !pictureNames->empty() && read->appCount != pictureNames->size())
      report_.add(path, 0,
                  "has " + std::to_string(read->appCount) +
                      " lines but the default preschool data has " +
                      std::to_string(pictureNames->size()) + " pictures");

    std::map<std::string, std::size_t> firstLine;
    for (std::size_t i = 0; i < lines->size(); ++i) {
      const std::size_t lineNumber = i + 1;
      const std::vector<std::string> fields = splitAll((*lines)[i], ':');
      const std::string& word = fields[0];
      checkWordField(path, lineNumber, word);
      noteTaughtWord(path, lineNumber, word);
      // A picture line may be a bare word (the preschool level speaks no sentence); every
      // other line is a word and its sentence.
      const bool bareWordAllowed = pictureNames != nullptr;
      if (fields.size() > 2) {
        report_.add(path, lineNumber, "more than one colon (a colon is only the separator)");
      } else if (fields.size() == 2) {
        checkSentenceField(path, lineNumber, word, fields[1], false);
      } else if (!bareWordAllowed) {
        report_.add(path, lineNumber, "no colon: expected word:sentence");
      }
      if (!word.empty()) {
        const auto [it, inserted] = firstLine.emplace(word, lineNumber);
        if (!inserted)
          report_.add(path, lineNumber,
                      "word \"" + word + "\" repeats line " + std::to_string(it->second));
      }
      if (lang == "en" && pictureNames && i < pictureNames->size() && word != (*pictureNames)[i])
        report_.add(path, lineNumber,
                    "word \"" + word + "\" differs from picture name \"" + (*pictureNames)[i] +
                        "\" of the default preschool data");
    }
  }

  void checkDefinitions(const std::string& lang) {
    const fs::path path = assetFile(lang, "definitions");
    const auto read = readLines(path);
    if (!read) return;
    const std::vector<std::string>* lines = &read->lines;
    if (read->appCount < kMinimumDefinitions)
      report_.add(path, 0,
                  "has " + std::to_string(read->appCount) + " entries, expected at least " +
                      std::to_string(kMinimumDefinitions));
    std::map<std::string, std::size_t> firstLine;
    for (std::size_t i = 0; i < lines->size(); ++i) {
      const std::size_t lineNumber = i + 1;
      const std::vector<std::string> fields = splitAll((*lines)[i], ':');
      if (fields.size() != 3) {
        report_.add(
            path, lineNumber,
            "has " + std::to_string(fields.size()) + " fields, expected word:definition:sentence");
        continue;
      }
      const std::string& word = fields[0];
      checkWordField(path, lineNumber, word);
      noteTaughtWord(path, lineNumber, word);
      if (fields[1].empty())
        report_.add(path, lineNumber, "empty definition");
      else if (hasEdgeBlank(decoded(fields[1])))
        report_.add(path, lineNumber, "definition starts or ends with a blank");
      checkSentenceField(path, lineNumber, word, fields[2], true);
      if (!word.empty()) {
        const auto [it, inserted] = firstLine.emplace(word, lineNumber);
        if (!inserted)
          report_.add(path, lineNumber,
                      "word \"" + word + "\" repeats line " + std::to_string(it->second));
      }
    }
  }

  // The word list is looked up with the upper-case form of a word, so every entry must be an
  // upper-case word on a line of its own.
  void checkWordList(const std::string& lang) {
    const fs::path path = assetFile(lang, "enlarge");
    const auto read = readLines(path);
    if (!read) return;
    const std::vector<std::string>* lines = &read->lines;
    std::size_t reported = 0;
    constexpr std::size_t kMaxReported = 20;
    auto addCapped = [&](std::size_t line, const std::string& message) {
      if (++reported <= kMaxReported) report_.add(path, line, message);
    };
    for (std::size_t i = 0; i < lines->size(); ++i) {
      const std::string& entry = (*lines)[i];
      if (entry.empty()) {
        addCapped(i + 1, "empty entry");
        continue;
      }
      bool blank = false;
      bool small = false;
      forEachCodePoint(entry, [&](char32_t cp) {
        blank = blank || isBlank(cp);
        small = small || isLowerLetter(cp);
      });
      if (blank) addCapped(i + 1, "entry \"" + entry + "\" holds a blank");
      if (small) addCapped(i + 1, "entry \"" + entry + "\" is not in upper case");
    }
    checkTaughtWordsKnown(*lines, addCapped);
    if (reported > kMaxReported)
      report_.add(path, 0, std::to_string(reported - kMaxReported) + " more problems not shown");
  }

  // The list editor marks a word red when its capitals are not in the word list, so every word
  // the app teaches (levels and definitions) must be there.
  struct TaughtWord {
    fs::path file;
    std::size_t line;
    std::string word;
  };

  void noteTaughtWord(const fs::path& file, std::size_t line, const std::string& word) {
    if (!word.empty()) taughtWords_.push_back({file, line, word});
  }

  template <typename AddCapped>
  void checkTaughtWordsKnown(const std::vector<std::string>& entries, AddCapped& addCapped) {
    const std::unordered_set<std::string> known(entries.begin(), entries.end());
    for (const TaughtWord& taught : taughtWords_)
      if (!known.contains(toUpperText(taught.word)))
        addCapped(0, "misses \"" + toUpperText(taught.word) + "\" (" +
                         taught.file.filename().string() + ':' + std::to_string(taught.line) +
                         "), the list editor would mark it unknown");
  }

  fs::path assets_;
  Report& report_;
  std::vector<TaughtWord> taughtWords_;
};

// ---- The string tables -----------------------------------------------------------------------

const std::vector<std::string> kTableNames = {"Scripts", "UI"};

// Texts that are rightly the same word as in English, by language: without them here, a text
// equal to its English one was left untranslated.
const std::map<std::string, std::set<std::string>> kSameAsEnglish = {
    {"fr", {"OK", "Version", "Menu", "Addition", "addition", "multiplication", "E-mail"}},
    {"es", {"OK", "Color", "No"}},
    {"de", {"OK", "Version", "Start"}},
    {"sv", {"OK", "Version", "Addition", "addition"}},
};

// One string table as the app reads it, with the line of each entry for the reports.
struct Table {
  fs::path path;
  std::vector<std::pair<std::string, std::string>> texts;  // key, text, in file order
  std::map<std::string, std::size_t> lines;
  bool has(const std::string& key) const { return lines.contains(key); }
};

std::optional<Table> readTable(const fs::path& path, Report& report) {
  const auto bytes = readFile(path);
  if (!bytes) {
    report.add(path, 0, "file missing or unreadable");
    return std::nullopt;
  }
  const auto document = nlohmann::json::parse(*bytes, nullptr, false);
  if (!document.is_object()) {
    report.add(path, 0, "is not a JSON object of texts");
    return std::nullopt;
  }
  Table table{path, {}, {}};
  const std::vector<std::string> fileLines = splitAll(*bytes, '\n');
  for (const auto& [key, value] : document.items()) {
    const std::string quoted = nlohmann::json(key).dump() + ":";
    std::size_t line = 0;
    for (std::size_t i = 0; i < fileLines.size() && line == 0; ++i)
      if (fileLines[i].find(quoted) != std::string::npos) line = i + 1;
    table.lines[key] = line;
    if (value.is_string()) table.texts.emplace_back(key, value.get<std::string>());
  }
  return table;
}

bool hasLetter(const std::string& text) {
  bool letter = false;
  forEachCodePoint(text, [&](char32_t cp) {
    letter = letter || (isWordCharacter(cp) && (cp < U'0' || cp > U'9'));
  });
  return letter;
}

void checkEllipses(const Table& table, Report& report) {
  for (const auto& [key, text] : table.texts)
    if (text.find("...") != std::string::npos)
      report.add(table.path, table.lines.at(key),
                 "\"" + key + "\" writes three dots: use the ellipsis \"\u2026\"");
}

// French sets a narrow no-break space before ":", ";", "!" and "?" and inside « »; a plain space
// lets the sign start a line, no space at all reads as an English text.
constexpr char32_t kNarrowNoBreakSpace = 0x202F;

std::optional<std::string> frenchSpacingFault(const std::u32string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t cp = text[i];
    const char32_t before = i > 0 ? text[i - 1] : 0;
    const bool high = cp == U':' || cp == U';' || cp == U'!' || cp == U'?';
    // "?!" and "!!" carry the space once, before the first sign.
    if (high && before != kNarrowNoBreakSpace && before != U'!' && before != U'?')
      return std::string(before == U' ' ? "a plain space" : "no narrow no-break space") +
             " before \"" + encodeUtf8(std::u32string(1, cp)) + "\"";
    if (cp == U'«' && (i + 1 == text.size() || text[i + 1] != kNarrowNoBreakSpace))
      return "no narrow no-break space after \"«\"";
    if (cp == U'»' && before != kNarrowNoBreakSpace) return "no narrow no-break space before \"»\"";
  }
  return std::nullopt;
}

void checkFrenchSpacing(const Table& table, Report& report) {
  for (const auto& [key, text] : table.texts) {
    const auto decoded = decodeUtf8(text);
    if (!decoded) continue;
    if (const auto fault = frenchSpacingFault(*decoded))
      report.add(table.path, table.lines.at(key), "\"" + key + "\": " + *fault);
  }
}

void checkLeftInEnglish(const std::string& lang, const Table& table, const Table& english,
                        Report& report) {
  const auto allowed = kSameAsEnglish.find(lang);
  std::map<std::string, std::string> englishTexts(english.texts.begin(), english.texts.end());
  for (const auto& [key, text] : table.texts) {
    const auto same = englishTexts.find(key);
    if (same == englishTexts.end() || same->second != text || !hasLetter(text)) continue;
    if (allowed != kSameAsEnglish.end() && allowed->second.contains(text)) continue;
    report.add(table.path, table.lines.at(key),
               "\"" + key + "\" is the English text \"" + text + "\" (left untranslated?)");
  }
}

void checkKeysUsed(const std::map<std::string, Table>& tables, const tools::KeyUses& found,
                   Report& report) {
  for (const tools::KeyUse& use : found.uses) {
    const auto table = tables.find(use.table);
    if (table != tables.end() && !table->second.has(use.key))
      report.add(table->second.path, 0,
                 "lacks \"" + use.key + "\", which " + use.where + " asks for");
  }
}

// The tables of `lang`, checked alone, against English, and against the keys in use (when the
// code was read).
void checkTables(const fs::path& assets, const std::string& lang,
                 const std::optional<tools::KeyUses>& keyUses, Report& report) {
  std::map<std::string, Table> tables;
  for (const std::string& name : kTableNames) {
    const fs::path folder = assets / "localization";
    auto table = readTable(folder / lang / (name + ".json"), report);
    if (!table) continue;
    checkEllipses(*table, report);
    if (lang == "fr") checkFrenchSpacing(*table, report);
    if (lang != "en")
      if (const auto english = readTable(folder / "en" / (name + ".json"), report))
        checkLeftInEnglish(lang, *table, *english, report);
    tables.emplace(name, std::move(*table));
  }
  if (!keyUses) return;
  for (const std::string& problem : keyUses->problems) report.add(problem, 0, "unreadable key use");
  checkKeysUsed(tables, *keyUses, report);
}

struct Options {
  fs::path assets;
  bool skipPictures = false;
  fs::path code;  // the source folder whose key uses the tables must hold; empty: not checked
  std::vector<std::string> languages;
};

std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--skip-pictures") {
      options.skipPictures = true;
    } else if (arg == "--code" && i + 1 < argc) {
      options.code = argv[++i];
    } else if (arg == "--lang" && i + 1 < argc) {
      const std::string lang = argv[++i];
      if (!kGradeCounts.contains(lang)) return std::nullopt;
      options.languages.push_back(lang);
    } else if (!arg.starts_with("--") && options.assets.empty()) {
      options.assets = arg;
    } else {
      return std::nullopt;
    }
  }
  if (options.assets.empty()) return std::nullopt;
  if (options.languages.empty()) options.languages = kLanguages;
  return options;
}

}  // namespace
}  // namespace quillby

int main(int argc, char** argv) {
  const auto options = quillby::parseOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: validate_content ASSETS_DIR [--skip-pictures] [--code SOURCE_DIR] "
                 "[--lang en|fr|es|de|sv]...\n";
    return 2;
  }
  quillby::Report report;
  quillby::ContentChecker checker(options->assets, report);
  const std::vector<std::string> pictureNames = checker.checkDefaultPreschool();
  std::optional<quillby::tools::KeyUses> keyUses;
  if (!options->code.empty())
    keyUses = quillby::tools::collectKeyUses(options->code, options->assets / "scenes");
  for (const std::string& lang : options->languages) {
    checker.checkLanguage(lang, pictureNames);
    quillby::checkTables(options->assets, lang, keyUses, report);
  }
  if (!options->skipPictures) checker.checkPictures(pictureNames);
  if (report.count() > 0) {
    std::cerr << report.count() << " content problem(s)\n";
    return 1;
  }
  std::cerr << "content ok\n";
  return 0;
}
