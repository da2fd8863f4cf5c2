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

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

namespace fs = std::filesystem;

struct LanguageRules {
  std::string folder;           // the asset folder: en, fr, es, de, sv
  std::string source;           // the file in the dictionary folder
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
       U"",
       U"'",
       {U"a", U"I"},
       {U"here's", U"he's", U"how's", U"it's", U"let's", U"she's", U"that's", U"there's", U"what's",
        U"when's", U"where's", U"who's"}},
      {"fr", "french", U"àâæçéèêëîïôœùûüÿ", U"'-", {U"a", U"à", U"y", U"ô"}, {}},
      {"es", "spanish", U"áéíóúüñ", U"", {U"a", U"e", U"o", U"u", U"y"}, {}},
      {"de", "ngerman", U"äöüß", U"", {}, {}},
      {"sv", "swedish", U"åäöé", U"", {U"i", U"å", U"ö"}, {}},
  };
  return languages;
}

// ---- Text helpers ----------------------------------------------------------------------------

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Decodes UTF-8; nullopt when the text is not well-formed UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = lead;
    if (lead >= 0x80) {
      if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, cp = lead & 0x1F;
      } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, cp = lead & 0x0F;
      } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, cp = lead & 0x07;
      } else {
        return std::nullopt;
      }
    }
    if (i + extra >= text.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return std::nullopt;
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Some Debian word lists (Swedish) are still in ISO 8859-1, whose bytes are the code points.
std::u32string decodeLatin1(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char byte : text) out.push_back(static_cast<unsigned char>(byte));
  return out;
}

std::string encodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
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
        decodeUtf8(toUpperText(encodeUtf8(std::u32string(1, small)))).value_or(std::u32string());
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

// The kept entries in upper case, in the order of the source, each once.
std::vector<std::string> buildWordList(const std::u32string& source, const LanguageRules& rules) {
  const WordFilter filter(rules);
  std::vector<std::string> entries;
  std::unordered_set<std::string> seen;
  for (const std::u32string& line : splitLines(source)) {
    if (!filter.keeps(line)) continue;
    std::string upper = toUpperText(encodeUtf8(line));
    if (seen.insert(upper).second) entries.push_back(std::move(upper));
  }
  return entries;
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
  const auto bytes = readFile(sourcePath);
  if (!bytes) {
    std::cerr << sourcePath.string() << ": cannot read (is its word-list package installed?)\n";
    return false;
  }
  const std::u32string source = decodeUtf8(*bytes).value_or(decodeLatin1(*bytes));
  const std::vector<std::string> entries = buildWordList(source, rules);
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
