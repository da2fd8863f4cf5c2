/*
 * Pins down the table of locales the app offers: which ids exist, what each one carries and what
 * is used when an id is unknown. Lookups go through LocaleTable::find, which returns a pointer
 * that is null for an id outside the table.
 */
#include "platform/localization/Locales.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/localization/Localization.hpp"

namespace quillby {
namespace {

TEST(LocaleTable, HoldsTheSevenLocalesWithTheirParts) {
  struct Row {
    const char* id;
    const char* language;
    const char* displayName;
    const char* voiceTag;
    const char* flag;
    const char* folder;
  };
  const std::vector<Row> rows = {
      {"en_US", "English", "English (us)", "en-US", "usflag", "en"},
      {"en_GB", "English", "English (gb)", "en-GB", "gbflag", "en"},
      {"en_AU", "English", "English (au)", "en-AU", "auflag", "en"},
      {"fr_FR", "French", "French (fr)", "fr-FR", "frflag", "fr"},
      {"es_ES", "Spanish", "Spanish (es)", "es-ES", "esflag", "es"},
      {"de_DE", "German", "German (de)", "de-DE", "deflag", "de"},
      {"sv_SE", "Swedish", "Swedish (sv)", "sv-SE", "seflag", "sv"},
  };
  // With the size equal and every row found below, the table can hold no further locale.
  ASSERT_EQ(LocaleTable::all().size(), rows.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const Locale* locale = LocaleTable::find(row.id);
    ASSERT_NE(locale, nullptr);
    EXPECT_EQ(locale->languageWord, row.language);
    EXPECT_EQ(locale->displayName, row.displayName);
    EXPECT_EQ(locale->voiceTag, row.voiceTag);
    EXPECT_EQ(locale->flagPicture, row.flag);
    // The folder is worked out from the id and is not a field of the locale, so the three English
    // locales share "en".
    EXPECT_EQ(languageFolderOf(locale->id), row.folder);
  }
}

// The closing full stop differs by language: the French and Swedish texts have none.
TEST(LocaleTable, ConfirmationTextsAreShownExactly) {
  EXPECT_EQ(LocaleTable::find("en_AU")->confirmationText, "Your language has been set to English.");
  EXPECT_EQ(LocaleTable::find("fr_FR")->confirmationText,
            "Votre langue a été définie sur le français");
  EXPECT_EQ(LocaleTable::find("es_ES")->confirmationText,
            "Su idioma ha sido configurado en español.");
  EXPECT_EQ(LocaleTable::find("de_DE")->confirmationText,
            "Ihre Sprache wurde auf Deutsch eingestellt.");
  EXPECT_EQ(LocaleTable::find("sv_SE")->confirmationText, "Ditt språk har ställts in på svenska");
}

TEST(LocaleTable, OnlyTheSevenIdsAreFound) {
  // The id must match exactly. A hyphen, other capitals, a bare language or a known language with
  // another region all give null, with no nearest match.
  for (const char* id : {"fr_CA", "en_NZ", "en-US", "EN_US", "en", "", "sv_FI"})
    EXPECT_EQ(LocaleTable::find(id), nullptr) << id;
  EXPECT_EQ(LocaleTable::fallback().id, "en_US");
  EXPECT_EQ(LocaleTable::fallback().languageWord, "English");
}

}  // namespace
}  // namespace quillby
