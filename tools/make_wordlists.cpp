// Builds the word list of every interface language (the text asset "enlarge") from the Debian
// word lists, so that the list editor can tell a parent which typed words it does not know.
//
//   make_wordlists [DICT_DIR [ASSETS_DIR]]
//
// DICT_DIR defaults to /usr/share/dict (packages wamerican, wfrench, wspanish, wngerman,
// wswedish), ASSETS_DIR to the app's asset folder. Each list is written to
// ASSETS_DIR/localization/<lang>/Assets/enlarge.txt.
//
// The list editor looks a word up by its upper-case form, so every entry is upper-cased with the
// app's own case mapping ("ß" becomes "SS"). Entries are one per line, separated by single line
// feeds with none after the last, because the app splits the text at every line feed and keeps
// empty pieces. Kept are the words a child could type in that language: its own letters, and the
// apostrophes and hyphens that belong inside words of its spelling; left out are possessives,
// abbreviations, acronyms, words with digits or foreign letters, and stray single letters.
//
// The words the app teaches are added whatever the dictionary holds: the first field of every
// line of the seven level files and the definitions (so "AUTOBÚS", "SKÖLDPADDA", "ZAHNBÜRSTE").
// The French dictionary writes the ligature as "OE"; entries that hold the "OE" spelling of a
// ligature word of our content also get their "Œ" spelling. The list is sorted by the collation
// of the language and holds every entry once.

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ToolText.hpp"
#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

namespace fs = std::filesystem;

struct LanguageRules {
  std::string folder;           // the asset folder: en, fr, es, de, sv
  std::string source;           // the file in the dictionary folder
  std::string collation;        // the ICU locale whose collation orders the list
  std::u32string extraLetters;  // small letters beyond a-z (their capitals are allowed too)
  std::u32string innerMarks;    // marks allowed between letters: apostrophe, hyphen
  std::set<std::u32string> singleLetterWords;
  // Contractions ending in "'s" that are words in their own right (others are possessives).
  std::set<std::u32string> contractionsWithS;
};

const std::vector<LanguageRules>& allLanguages() {
  static const std::vector<LanguageRules> languages = {
      {"en",
       "american-english",
       "en_US",
       U"",
       U"'",
       {U"a", U"I"},
       {U"here's", U"he's", U"how's", U"it's", U"let's", U"she's", U"that's", U"there's", U"what's",
        U"when's", U"where's", U"who's"}},
      {"fr", "french", "fr_FR", U"àâæçéèêëîïôœùûüÿ", U"'-", {U"a", U"à", U"y", U"ô"}, {}},
      {"es", "spanish", "es_ES", U"áéíóúüñ", U"", {U"a", U"e", U"o", U"u", U"y"}, {}},
      {"de", "ngerman", "de_DE", U"äöüß", U"", {}, {}},
      {"sv", "swedish", "sv_SE", U"åäöé", U"", {U"i", U"å", U"ö"}, {}},
  };
  return languages;
}

// ---- Text helpers ----------------------------------------------------------------------------

// Some Debian word lists (Swedish) are still in ISO 8859-1, whose bytes are the code points.
std::u32string decodeLatin1(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char byte : text) out.push_back(static_cast<unsigned char>(byte));
  return out;
}

std::vector<std::u32string> splitLines(const std::u32string& text) {
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// ---- Which entries are kept ------------------------------------------------------------------

class WordFilter {
 public:
  explicit WordFilter(const LanguageRules& rules) : rules_(rules) {
    for (char32_t c = U'a'; c <= U'z'; ++c) addLetter(c);
    for (char32_t c : rules.extraLetters) addLetter(c);
  }

  bool keeps(const std::u32string& word) const {
    if (word.empty()) return false;
    if (word.size() == 1) return rules_.singleLetterWords.contains(word);
    if (!lettersAndMarksOnly(word)) return false;
    if (hasCapitalInside(word)) return false;  // acronyms, abbreviations, "McName"
    if (isPossessive(word)) return false;
    return true;
  }

 private:
  void addLetter(char32_t small) {
    small_.insert(small);
    const std::u32string upper =
        tools::decodeUtf8(toUpperText(tools::encodeUtf8(std::u32string(1, small))))
            .value_or(std::u32string());
    if (upper.size() == 1) capital_.insert(upper[0]);  // "ß" has no single capital
  }

  bool isLetter(char32_t c) const { return small_.contains(c) || capital_.contains(c); }
  bool isInnerMark(char32_t c) const { return rules_.innerMarks.find(c) != std::u32string::npos; }

  // Letters of the language only, with its inner marks allowed between two letters.
  bool lettersAndMarksOnly(const std::u32string& word) const {
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (isLetter(word[i])) continue;
      const bool between =
          i > 0 && i + 1 < word.size() && isLetter(word[i - 1]) && isLetter(word[i + 1]);
      if (!(isInnerMark(word[i]) && between)) return false;
    }
    return true;
  }

  bool hasCapitalInside(const std::u32string& word) const {
    for (std::size_t i = 1; i < word.size(); ++i)
      if (capital_.contains(word[i])) return true;
    return false;
  }

  bool isPossessive(const std::u32string& word) const {
    return word.size() > 2 && word.ends_with(U"'s") && !rules_.contractionsWithS.contains(word);
  }

  const LanguageRules& rules_;
  std::unordered_set<char32_t> small_;
  std::unordered_set<char32_t> capital_;
};

// The kept entries of the dictionary in upper case.
std::vector<std::string> dictionaryWords(const std::u32string& source, const LanguageRules& rules) {
  const WordFilter filter(rules);
  std::vector<std::string> entries;
  for (const std::u32string& line : splitLines(source))
    if (filter.keeps(line)) entries.push_back(toUpperText(tools::encodeUtf8(line)));
  return entries;
}

// ---- Words of our own content -----------------------------------------------------------------

const std::vector<std::string> kContentEntries = {"preschoolData", "grade1Data", "grade2Data",
                                                  "grade3Data",    "grade4Data", "grade5Data",
                                                  "grade6Data",    "definitions"};

// The text of the language's levels and definitions; nullopt (reported) when one is unreadable.
std::optional<std::vector<std::string>> readContent(const fs::path& assets,
                                                    const std::string& folder) {
  std::vector<std::string> texts;
  for (const std::string& entry : kContentEntries) {
    const fs::path path = assets / "localization" / folder / "Assets" / (entry + ".txt");
    auto text = tools::readFile(path);
    if (!text) {
      std::cerr << path.string() << ": cannot read\n";
      return std::nullopt;
    }
    texts.push_back(std::move(*text));
  }
  return texts;
}

// The upper-cased first field of every line of the content, so that the list editor knows
// every word the app itself teaches, whatever the dictionary holds.
std::vector<std::string> contentWords(const std::vector<std::string>& texts) {
  std::vector<std::string> words;
  for (const std::string& text : texts) {
    for (std::string line : tools::splitAll(text, '\n')) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::string word = tools::splitAll(line, ':')[0];
      if (word.empty() || word.find(' ') != std::string::npos) continue;
      words.push_back(toUpperText(word));
    }
  }
  return words;
}

constexpr char32_t kSmallLigature = U'\u0153';  // "œ"
constexpr char32_t kLigature = U'\u0152';       // "Œ"

// Every word of the content text (words, sentences and definitions) that is written with the
// ligature, upper-cased: "l'œuf" gives "ŒUF". Words are runs of letters.
std::set<std::u32string> ligatureWords(const std::vector<std::string>& texts) {
  std::set<std::u32string> words;
  for (const std::string& text : texts) {
    const std::u32string decoded = tools::decodeUtf8(text).value_or(U"");
    std::u32string word;
    auto finishWord = [&] {
      if (word.find(kSmallLigature) != std::u32string::npos ||
          word.find(kLigature) != std::u32string::npos)
        words.insert(tools::decodeUtf8(toUpperText(tools::encodeUtf8(word))).value_or(U""));
      word.clear();
    };
    for (char32_t cp : decoded) {
      const bool letter = (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z') ||
                          (cp >= 0xC0 && cp != 0xD7 && cp != 0xF7 && cp < 0x2000);
      if (letter) {
        word.push_back(cp);
      } else {
        finishWord();
      }
    }
    finishWord();
  }
  words.erase(U"");
  return words;
}

// French dictionaries write the ligature as "OE" ("COEUR"). For every ligature word of our
// content ("CŒUR", "NŒUD"), the dictionary entries that hold its "OE" spelling ("COEURS",
// "BELLE-SOEUR" for "SŒUR", "MANOEUVRE" for "ŒUVRE") are given their ligature spelling too.
std::vector<std::string> ligatureSpellings(const std::vector<std::string>& dictionary,
                                           const std::set<std::u32string>& ligatureContent) {
  std::map<std::string, std::string> ligatureByPlain;  // "COEUR" -> "CŒUR"
  for (const std::u32string& word : ligatureContent) {
    std::u32string plain;
    for (char32_t cp : word)
      plain += cp == kLigature ? std::u32string(U"OE") : std::u32string(1, cp);
    ligatureByPlain.emplace(tools::encodeUtf8(plain), tools::encodeUtf8(word));
  }
  std::vector<std::string> spellings;
  for (const std::string& entry : dictionary) {
    if (entry.find("OE") == std::string::npos) continue;
    std::string spelled = entry;
    for (const auto& [plain, withLigature] : ligatureByPlain)
      for (std::size_t at; (at = spelled.find(plain)) != std::string::npos;)
        spelled.replace(at, plain.size(), withLigature);
    if (spelled != entry) spellings.push_back(std::move(spelled));
  }
  return spellings;
}

// ---- Sorting ------------------------------------------------------------------------------------

// Sorts by the collation of the language (as the dictionaries are ordered) and drops repeats;
// entries the collation ranks equal are ordered by their bytes, so the output is stable.
bool sortUnique(std::vector<std::string>& entries, const char* locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale::createFromName(locale), status));
  if (U_FAILURE(status)) {
    std::cerr << locale << ": no collation (" << u_errorName(status) << ")\n";
    return false;
  }
  std::vector<std::pair<std::string, std::string>> keyed;  // sort key, entry
  keyed.reserve(entries.size());
  for (std::string& entry : entries) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(entry);
    std::string key(static_cast<std::size_t>(collator->getSortKey(text, nullptr, 0)), '\0');
    collator->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()),
                         static_cast<int32_t>(key.size()));
    keyed.emplace_back(std::move(key), std::move(entry));
  }
  std::sort(keyed.begin(), keyed.end());
  entries.clear();
  for (auto& [key, entry] : keyed)
    if (entries.empty() || entries.back() != entry) entries.push_back(std::move(entry));
  return true;
}

bool writeWordList(const fs::path& path, const std::vector<std::string>& entries) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out << '\n';
    out << entries[i];
  }
  return static_cast<bool>(out);
}

bool makeLanguage(const LanguageRules& rules, const fs::path& dictDir, const fs::path& assets) {
  const fs::path sourcePath = dictDir / rules.source;
  const auto bytes = tools::readFile(sourcePath);
  if (!bytes) {
    std::cerr << sourcePath.string() << ": cannot read (is its word-list package installed?)\n";
    return false;
  }
  const std::u32string source = tools::decodeUtf8(*bytes).value_or(decodeLatin1(*bytes));
  const auto content = readContent(assets, rules.folder);
  if (!content) return false;
  std::vector<std::string> entries = dictionaryWords(source, rules);
  if (rules.folder == "fr") {
    const std::vector<std::string> spellings = ligatureSpellings(entries, ligatureWords(*content));
    entries.insert(entries.end(), spellings.begin(), spellings.end());
  }
  const std::vector<std::string> ownWords = contentWords(*content);
  entries.insert(entries.end(), ownWords.begin(), ownWords.end());
  if (!sortUnique(entries, rules.collation.c_str())) return false;
  const fs::path target = assets / "localization" / rules.folder / "Assets" / "enlarge.txt";
  if (entries.empty() || !writeWordList(target, entries)) {
    std::cerr << target.string() << ": could not write the word list\n";
    return false;
  }
  std::cout << target.string() << ": " << entries.size() << " words\n";
  return true;
}

}  // namespace
}  // namespace quillby

int main(int argc, char** argv) {
  if (argc > 3) {
    std::cerr << "usage: make_wordlists [DICT_DIR [ASSETS_DIR]]\n";
    return 2;
  }
  const std::filesystem::path dictDir = argc > 1 ? argv[1] : "/usr/share/dict";
  const std::filesystem::path assets = argc > 2 ? argv[2] : QUILLBY_ASSET_DIR;
  bool allWritten = true;
  for (const auto& rules : quillby::allLanguages())
    allWritten = quillby::makeLanguage(rules, dictDir, assets) && allWritten;
  return allWritten ? 0 : 1;
}
