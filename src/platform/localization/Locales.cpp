/*
 * Holds the offered locales in a constant table and starts the localization on one of its rows.
 * The rows live as long as the program, so the pointers, references and spans given out stay
 * valid.
 */
#include "platform/localization/Locales.hpp"

#include <array>

#include "platform/localization/Localization.hpp"

namespace quillby {
namespace {

// Two of the confirmation texts end without a full stop; they are shown exactly like this.
constexpr std::array<Locale, 7> kLocales = {{
    {"en_US", "English", "English (us)", "en-US", "usflag",
     "Your language has been set to English."},
    {"en_GB", "English", "English (gb)", "en-GB", "gbflag",
     "Your language has been set to English."},
    {"en_AU", "English", "English (au)", "en-AU", "auflag",
     "Your language has been set to English."},
    {"fr_FR", "French", "French (fr)", "fr-FR", "frflag",
     "Votre langue a été définie sur le français"},
    {"es_ES", "Spanish", "Spanish (es)", "es-ES", "esflag",
     "Su idioma ha sido configurado en español."},
    {"de_DE", "German", "German (de)", "de-DE", "deflag",
     "Ihre Sprache wurde auf Deutsch eingestellt."},
    {"sv_SE", "Swedish", "Swedish (sv)", "sv-SE", "seflag", "Ditt språk har ställts in på svenska"},
}};

}  // namespace

std::span<const Locale> LocaleTable::all() {
  return kLocales;
}

// Matches the whole id, case included: "fr" or "fr-FR" does not find "fr_FR".
const Locale* LocaleTable::find(std::string_view id) {
  for (const Locale& locale : kLocales)
    if (locale.id == id) return &locale;
  return nullptr;
}

// The first row is the fallback, so moving another row to the front changes it.
const Locale& LocaleTable::fallback() {
  return kLocales.front();
}

void startOnStoredLocale(Localization& localization, std::string_view storedId) {
  const Locale* stored = LocaleTable::find(storedId);
  const Locale& locale = stored != nullptr ? *stored : LocaleTable::fallback();
  // Passes the row's id, not the stored one: a stored "fr_CA" starts in US English, although its
  // language alone would lead to the French folder.
  localization.selectLocale(locale.id, locale.displayName);
}

}  // namespace quillby
