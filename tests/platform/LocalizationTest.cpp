/*
 * Checks how texts and assets are looked up by language, first with small tables written to a
 * temporary folder, then with the tables under assets/localization. The fixture tests write JSON
 * below a root folder, call selectLocale and read texts back, while a capturing log shows whether
 * a problem was reported. Tables have to be on disk before selectLocale, since the lookups after
 * it are expected to find them. The ShippedTables tests hold the languages against the English
 * table, and the English table against the keys that a scan of sources and layouts finds, so a
 * forgotten translation or a mistyped key fails here.
 */
#include "platform/localization/Localization.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "TableKeyUses.hpp"
#include "platform/localization/Locales.hpp"
#include "support/FileBytes.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so folder, log and selected locale never carry
// over and error counts start at zero.
class LocalizationFiles : public ::testing::Test {
 protected:
  void SetUp() override { log.startCapture(); }

  TempFolder root;
  Log log;
  // Declared last because members are built in declaration order and this one takes both the
  // folder's path and the log.
  Localization localization{root.path(), log};
};

// Both separators are accepted, so "sv_SE" and "sv-SE" give "sv". A language without a folder
// (pt_BR) and ids that are empty or malformed give "en", so the result can always be used as a
// folder name.
TEST(LanguageFolder, OfLocaleIds) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en_US", "en"}, {"en_GB", "en"}, {"en_AU", "en"},   {"fr_FR", "fr"}, {"es_ES", "es"},
      {"de_DE", "de"}, {"sv_SE", "sv"}, {"fr_CA", "fr"},   {"sv-SE", "sv"}, {"pt_BR", "en"},
      {"", "en"},      {"e", "en"},     {"english", "en"},
  };
  for (const auto& [localeId, folder] : cases)
    EXPECT_EQ(languageFolderOf(localeId), folder) << localeId;
}

// Repeated placeholders are all filled. A placeholder of another name, or one whose brace is never
// closed, stays in the text as written.
TEST(FillPlaceholder, PutsTheValueWhereThePatternSays) {
  const std::vector<std::tuple<std::string, std::string>> cases = {
      {"{level} words", "Grade 3 words"},           {"Wörter der {level}", "Wörter der Grade 3"},
      {"{level}–{level}", "Grade 3–Grade 3"},       {"no placeholder", "no placeholder"},
      {"{other} and {level", "{other} and {level"}, {"", ""},
  };
  for (const auto& [pattern, filled] : cases)
    EXPECT_EQ(fillPlaceholder(pattern, "level", "Grade 3"), filled) << pattern;
  // A value that itself holds the placeholder is not filled again.
  EXPECT_EQ(fillPlaceholder("{level}!", "level", "{level}"), "{level}!");
}

TEST_F(LocalizationFiles, LooksUpTheSelectedLanguageAndFallsBackToTheKey) {
  writeFile(root / "en/Scripts.json", R"({"Grade": "Grade"})");
  writeFile(root / "fr/Scripts.json", R"({"Grade": "Niveau", " out of ": " sur "})");
  writeFile(root / "fr/UI.json", R"({"review7": "« Super ! »"})");

  EXPECT_FALSE(localization.hasSelectedLocale());
  // The English text equals its key here, so this holds whether the table or the fallback answers.
  EXPECT_EQ(localization.text("Scripts", "Grade"), "Grade");
  const auto before = localization.revision();

  localization.selectLocale("fr_FR", "French (fr)");
  EXPECT_TRUE(localization.hasSelectedLocale());
  EXPECT_EQ(localization.localeId(), "fr_FR");
  EXPECT_EQ(localization.displayName(), "French (fr)");
  EXPECT_EQ(localization.languageFolder(), "fr");
  // Only a difference is asked for, not a direction or step, so code comparing revisions should
  // test for inequality.
  EXPECT_NE(localization.revision(), before);

  EXPECT_EQ(localization.text("Scripts", "Grade"), "Niveau");
  // The blanks are part of the key: a lookup that trimmed it would miss this entry.
  EXPECT_EQ(localization.text("Scripts", " out of "), " sur ");
  EXPECT_EQ(localization.text("UI", "review7"), "« Super ! »");
  EXPECT_TRUE(localization.hasText("UI", "review7"));
  // A key of one table is not found in the other, nor in an unknown table.
  EXPECT_EQ(localization.text("UI", "Grade"), "Grade");
  // text() returns the key when nothing is found, so hasText() is the way to tell a missing entry
  // from a text that happens to equal its key.
  EXPECT_FALSE(localization.hasText("UI", "Grade"));
  EXPECT_EQ(localization.text("Assets", "Grade"), "Grade");
  EXPECT_EQ(localization.text("Scripts", "Get an adult to continue!"), "Get an adult to continue!");
  EXPECT_FALSE(localization.hasText("Scripts", "Get an adult to continue!"));
  // Missing keys and the unknown table "Assets" are ordinary results, not errors. Both tables of
  // the language exist, so loading adds none either.
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

TEST_F(LocalizationFiles, SwitchingLocaleReplacesTheTables) {
  writeFile(root / "fr/Scripts.json", R"({"Yes": "Oui", "No": "Non"})");
  writeFile(root / "fr/UI.json", "{}");
  writeFile(root / "de/Scripts.json", R"({"Yes": "Ja"})");
  writeFile(root / "de/UI.json", "{}");

  localization.selectLocale("fr_FR", "French (fr)");
  const auto french = localization.revision();
  localization.selectLocale("de_DE", "German (de)");
  EXPECT_NE(localization.revision(), french);
  EXPECT_EQ(localization.text("Scripts", "Yes"), "Ja");
  // "No" exists only in French. Getting the key back, not "Non", shows that the old table was
  // dropped rather than merged with the new one.
  EXPECT_EQ(localization.text("Scripts", "No"), "No");
}

TEST_F(LocalizationFiles, UnknownLanguageReadsTheEnglishTables) {
  writeFile(root / "en/Scripts.json", R"({"ratethisapp": "Rate this app"})");
  writeFile(root / "en/UI.json", "{}");
  localization.selectLocale("pt_BR", "Portuguese (br)");
  EXPECT_EQ(localization.languageFolder(), "en");
  // Falling back to the English folder does not rewrite the chosen id: localeId() still answers
  // "pt_BR" while languageFolder() answers "en".
  EXPECT_EQ(localization.localeId(), "pt_BR");
  EXPECT_EQ(localization.text("Scripts", "ratethisapp"), "Rate this app");
}

TEST_F(LocalizationFiles, DamagedTableIsLoggedOnceAndReadsAsKeys) {
  struct Case {
    const char* name;
    // An empty string is a different case from nullopt: it writes a file of no bytes, which can be
    // read but does not parse, so the expected message differs.
    std::optional<std::string> scripts;  // nullopt: no file at all
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"missing file", std::nullopt, "Cannot read"},
      {"cut-off JSON", R"({"Yes": "Ja", "No": )", "not a JSON object"},
      {"array instead of object", R"(["Ja", "Nein"])", "not a JSON object"},
      {"empty file", "", "not a JSON object"},
      {"byte-order mark and garbage", "\xEF\xBB\xBF{{{", "not a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder and log; with shared ones, files and errors of an earlier case
    // would spoil the count of exactly one below.
    TempFolder folder;
    Log caseLog;
    caseLog.startCapture();
    Localization l10n(folder.path(), caseLog);
    if (c.scripts) writeFile(folder / "de/Scripts.json", *c.scripts);
    writeFile(folder / "de/UI.json", R"({"Select your level": "Wähle deine Stufe"})");

    l10n.selectLocale("de_DE", "German (de)");

    const auto errors = caseLog.captured(LogLevel::Error);
    // The UI table is valid, so the single error has to be about Scripts.json. ASSERT stops the
    // test here because the next lines index errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Scripts.json"), std::string::npos) << errors[0];
    EXPECT_EQ(l10n.text("Scripts", "Yes"), "Yes");
    EXPECT_FALSE(l10n.hasText("Scripts", "Yes"));
    // The other table of the language is unaffected.
    EXPECT_EQ(l10n.text("UI", "Select your level"), "Wähle deine Stufe");
  }
}

TEST_F(LocalizationFiles, EntriesThatAreNotTextsReadAsKeys) {
  writeFile(root / "sv/Scripts.json", R"({"Yes": "Ja", "No": 0, "Time": null, "day": ["dag"]})");
  writeFile(root / "sv/UI.json", "{}");
  localization.selectLocale("sv_SE", "Swedish (sv)");
  EXPECT_EQ(localization.text("Scripts", "Yes"), "Ja");
  EXPECT_EQ(localization.text("Scripts", "No"), "No");
  EXPECT_EQ(localization.text("Scripts", "day"), "day");
  // The number, the null and the array are reported together in one message that counts them,
  // while "Yes" beside them stays usable. The empty UI table is written because a missing file
  // would log an error of its own.
  ASSERT_EQ(log.captured(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "3 entries"));
}

TEST_F(LocalizationFiles, AssetIsReadAsExactBytes) {
  // Mixed line endings, an empty line and letters of more than one byte: converting newlines,
  // trimming or re-encoding would each change the text.
  const std::string wordList = "CAT\r\nDOG\nÉTÉ\n\nÅNGA\n";
  writeFile(root / "fr/Assets/enlarge.txt", wordList);
  writeFile(root / "fr/Scripts.json", "{}");
  writeFile(root / "fr/UI.json", "{}");
  localization.selectLocale("fr_FR", "French (fr)");

  const auto text = localization.asset("enlarge");
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, wordList);
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

TEST_F(LocalizationFiles, AssetBeforeAnyLocaleComesFromEnglish) {
  writeFile(root / "en/Assets/definitions.txt", "cat:an animal:The cat sleeps.");
  // No locale has been selected, and the asset is still found, in the "en" folder.
  EXPECT_EQ(localization.asset("definitions"), "cat:an animal:The cat sleeps.");
}

TEST_F(LocalizationFiles, MissingAssetIsLoggedAndEmpty) {
  writeFile(root / "es/Scripts.json", "{}");
  writeFile(root / "es/UI.json", "{}");
  localization.selectLocale("es_ES", "Spanish (es)");
  EXPECT_FALSE(localization.asset("grade6Data").has_value());
  EXPECT_TRUE(log.capturedContains(LogLevel::Error, "grade6Data"));
}

TEST_F(LocalizationFiles, AssetNamesCannotLeaveTheAssetFolder) {
  // These files really exist where the names below lead. From en/Assets, "../../secret" reaches
  // the first and "../secret" the second, so an empty result comes from refusing the name and not
  // from a missing file.
  writeFile(root / "secret.txt", "outside");
  writeFile(root / "en/secret.txt", "outside");
  writeFile(root / "en/Assets/sub/inner.txt", "nested");
  // The last name is built with its length, 9, because a plain literal would end at the zero byte
  // and become the ordinary name "enlarge".
  const std::vector<std::string> entries = {"../../secret",
                                            "../secret",
                                            "sub/inner",
                                            "sub\\inner",
                                            "",
                                            "..",
                                            std::string("enlarge\0x", 9)};
  for (const std::string& entry : entries) {
    SCOPED_TRACE(entry);
    EXPECT_FALSE(localization.asset(entry).has_value());
  }
  // Seven names were asked for and each refusal is logged once.
  EXPECT_EQ(log.captured(LogLevel::Error).size(), 7u);
  // Nor can the language an asset is asked of.
  writeFile(root / "secret/Assets/enlarge.txt", "outside");
  // "en/../secret" leads back to the folder just written under the root, so that file is present
  // as well. The three refusals bring the count from 7 to 10.
  for (const char* language : {"..", "../secret", "en/../secret"}) {
    SCOPED_TRACE(language);
    EXPECT_FALSE(localization.asset("enlarge", language).has_value());
  }
  EXPECT_EQ(log.captured(LogLevel::Error).size(), 10u);
}

// The shipped tables: the English ones are the reference every language must match.

const fs::path kSourceDir = QUILLBY_SOURCE_DIR;
// Has to follow kSourceDir: both are set up at run time, in the order they stand in this file.
const fs::path kTables = kSourceDir / "assets/localization";
// The key checks loop over this list, not over the folders on disk, so a new language must be
// added here to be compared with English.
constexpr std::array<const char*, 5> kLanguages = {"en", "fr", "es", "de", "sv"};
constexpr std::array<const char*, 2> kTableNames = {"Scripts", "UI"};

nlohmann::json loadShippedTable(const std::string& language, const std::string& table) {
  const auto file = kTables / language / (table + ".json");
  // With exceptions turned off, bad JSON gives a discarded value. The expectations report it with
  // the file name, and the caller receives an empty object that it can still iterate.
  const auto document = nlohmann::json::parse(readFile(file), nullptr, false);
  EXPECT_FALSE(document.is_discarded()) << file << " is not valid JSON";
  EXPECT_TRUE(document.is_object()) << file << " is not an object of texts";
  return document.is_object() ? document : nlohmann::json::object();
}

// Only spaces and newlines count as blanks. " out of " gives " ", and a text of nothing but blanks
// comes back whole.
std::string leadingBlanks(std::string_view text) {
  return std::string(text.substr(0, text.find_first_not_of(" \n")));
}
// For "Your score was " the last other character is the "s", and what follows it is " ". A text of
// blanks only comes back whole, as above.
std::string trailingBlanks(std::string_view text) {
  const auto last = text.find_last_not_of(" \n");
  return std::string(last == std::string_view::npos ? text : text.substr(last + 1));
}

TEST(ShippedTables, EveryLanguageHasEveryEnglishKeyWithAText) {
  for (const std::string table : kTableNames) {
    const auto english = loadShippedTable("en", table);
    // An empty English table would leave nothing to compare against, so the test ends here.
    ASSERT_FALSE(english.empty()) << table;
    for (const std::string language : kLanguages) {
      SCOPED_TRACE(language + "/" + table);
      const auto texts = loadShippedTable(language, table);
      for (const auto& [key, value] : english.items())
        EXPECT_TRUE(texts.contains(key)) << "missing \"" << key << "\"";
      // The loop above finds English keys that are missing here; this one finds keys that English
      // lacks. Together they require equal key sets. English is also compared with itself, which
      // puts its own texts through the checks below.
      for (const auto& [key, value] : texts.items()) {
        EXPECT_TRUE(english.contains(key)) << "\"" << key << "\" is not in the English table";
        // ASSERT, because get<std::string>() throws on a value of another type.
        ASSERT_TRUE(value.is_string()) << key;
        const auto text = value.get<std::string>();
        EXPECT_FALSE(text.find_first_not_of(" \n") == std::string::npos)
            << "empty text for \"" << key << "\"";
        // Texts are joined to numbers and names by the code; the blanks a key carries at its
        // ends must be there in every language.
        EXPECT_EQ(leadingBlanks(text), leadingBlanks(key)) << key;
        // For the key " out of " the French " sur " passes, while "sur" would run into the number
        // beside it.
        EXPECT_EQ(trailingBlanks(text), trailingBlanks(key)) << key;
      }
    }
  }
}

// A key written twice in a table leaves one of its texts unseen: the reader keeps only one.
TEST(ShippedTables, NoKeyIsWrittenTwice) {
  for (const std::string language : kLanguages) {
    for (const std::string table : kTableNames) {
      std::set<std::string> keys;
      std::vector<std::string> twice;
      // The finished object holds a key once, so duplicates have to be caught during parsing,
      // where the callback sees each key as it is read.
      nlohmann::json::parse(
          readFile(kTables / language / (table + ".json")),
          [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& key) {
            // Depth 1 is the outermost object. insert() reports false when the key is already in
            // the set.
            if (event == nlohmann::json::parse_event_t::key && depth == 1 &&
                !keys.insert(key.get<std::string>()).second)
              twice.push_back(key.get<std::string>());
            // Returning true keeps the element; the callback only watches and filters nothing.
            return true;
          },
          false);
      // The message is built only when the check fails, so front() is not called on an empty list.
      EXPECT_TRUE(twice.empty()) << language << "/" << table << ": " << twice.front();
    }
  }
}

TEST(ShippedTables, EveryOfferedLocaleLoadsWithoutErrors) {
  for (const Locale& locale : LocaleTable::all()) {
    SCOPED_TRACE(std::string(locale.id));
    Log log;
    log.startCapture();
    Localization localization(kTables, log);
    localization.selectLocale(locale.id, locale.displayName);
    EXPECT_TRUE(log.captured(LogLevel::Error).empty());
    // One known key from each table shows that both were really filled, which an empty error log
    // alone would not prove.
    EXPECT_TRUE(localization.hasText("Scripts", "onboardingpage1"));
    EXPECT_TRUE(localization.hasText("UI", "review7"));
  }
}

// Every key the code and the layouts ask for must be in the English table.

using tools::KeyUses;

TEST(ShippedTables, EveryKeyUsedByCodeOrLayoutIsInTheEnglishTable) {
  std::map<std::string, nlohmann::json> english;
  for (const std::string table : kTableNames) english[table] = loadShippedTable("en", table);
  const KeyUses found = tools::collectKeyUses(kSourceDir / "src", kSourceDir / "assets/scenes");
  EXPECT_TRUE(found.problems.empty()) << found.problems.front();
  // A use that names a table not loaded above also fails: operator[] adds a null value for it, and
  // contains() on null is false.
  for (const auto& use : found.uses)
    EXPECT_TRUE(english[use.table].contains(use.key))
        << use.where << " uses \"" << use.table << "\" entry \"" << use.key
        << "\", which the English table lacks";
}

TEST(KeyScan, FindsEveryFormTheCodeAndLayoutsUse) {
  TempFolder folder;
  // The raw string keeps the backslashes, so the scan reads \" as in real source and has to return
  // the key with plain quotes. The table "Other" and the hasText() call are there to be left out
  // of the result.
  writeFile(folder / "src/a.cpp", R"(label.setText(l10n.text("Scripts", "Your score was "));
    speak(localized("UI", "say \"hi\""));
    alert.localize({"UI", "selectusertodelete"}); LocalizedKey{"Scripts", "Time"};
    text("Other", "ignored"); hasText("UI", "checked elsewhere");)");
  // The file lies in a subfolder, so the scan has to descend. The "broken" object gives a lone
  // string where a pair belongs and causes the single problem expected below.
  writeFile(folder / "scenes/shared/gate.json", R"({"objects": [{"name": "alertText",
      "text": {"localized": ["UI", "Parental_Alet_Text"]}},
      {"name": "field", "input": {"placeholderLocalized": ["UI", "Type a name"]}},
      {"name": "broken", "text": {"localized": "UI"}}]})");
  const KeyUses found = tools::collectKeyUses(folder / "src", folder / "scenes");
  // A set, so neither the order in which files are scanned nor a repeated use matters.
  std::set<std::pair<std::string, std::string>> keys;
  for (const auto& use : found.uses) keys.insert({use.table, use.key});
  const std::set<std::pair<std::string, std::string>> expected = {
      {"Scripts", "Your score was "}, {"UI", "say \"hi\""}, {"UI", "Parental_Alet_Text"},
      {"UI", "selectusertodelete"},   {"Scripts", "Time"},  {"UI", "Type a name"}};
  EXPECT_EQ(keys, expected);
  ASSERT_EQ(found.problems.size(), 1u);
  EXPECT_NE(found.problems[0].find("must be [table, key]"), std::string::npos);
}

}  // namespace
}  // namespace quillby
