#pragma once

#include <span>
#include <string_view>

namespace quillby {

// One interface locale the app offers.
struct Locale final {
  std::string_view id;                // "fr_FR": the stored interface locale
  std::string_view languageWord;      // "French": the stored interface language
  std::string_view displayName;       // "French (fr)": the name given to the display locale
  std::string_view voiceTag;          // "fr-FR": the device voice to initialise
  std::string_view flagPicture;       // "frflag": the picture of the current-language button
  std::string_view confirmationText;  // shown after a switch; a fixed text, not a table entry
};

// The seven interface locales, in the order of the flag buttons.
class LocaleTable final {
 public:
  static std::span<const Locale> all();
  // The row of `id`, or nullptr when the app does not offer that locale ("fr_CA").
  static const Locale* find(std::string_view id);
  // The row used whenever a locale is not offered: "en_US".
  static const Locale& fallback();
};

class Localization;

// The localisation platform's start, as a device's would be: on the stored interface locale, or US
// English when the stored id is not one the app offers.
void startOnStoredLocale(Localization& localization, std::string_view storedId);

}  // namespace quillby
