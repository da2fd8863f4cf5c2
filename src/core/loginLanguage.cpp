// The interface language of the profile screen: the flags, the switch and the first start's
// choice from the device locale.

#include "core/login.hpp"

#include <array>

#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Locales.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/speech/DeviceVoice.hpp"

namespace quillby {
namespace {

// changeLanguage and closeFlagPanel both walk this list, so a flag button has to be in it to be
// shown and hidden with the panel.
const std::array<const char*, 7> kFlagButtons{"americaflag", "englandflag", "aussieflag",
                                              "frenchflag",  "spanishflag", "germanflag",
                                              "swedenflag"};

// The locale id of an environment locale: "fr_FR.UTF-8" and "fr_FR@euro" give "fr_FR".
std::string localeIdOf(std::string_view deviceLocale) {
  // Without a "." or "@" the search gives npos and substr keeps the whole text, so "sv_SE" stays
  // "sv_SE" and an empty locale stays empty.
  const auto end = deviceLocale.find_first_of(".@");
  return std::string(deviceLocale.substr(0, end));
}

}  // namespace

void login::showFlag(const Locale& row) {
  component<Image>("currentflag").sprite = "art/flags/" + std::string(row.flagPicture) + ".svg";
}

void login::changeLanguage() {
  object("flagPanel").setActive(true);
  for (const char* flag : kFlagButtons) object(flag).setActive(true);
}

// Takes the chosen row through the store, the texts, the flag and the voice, then closes the flags
// and shows the confirmation and the keyboard notice.
void login::switchLanguage(const Locale& row) {
  PreferenceStore& store = *services().prefs;
  object("readytolearn").setActive(row.languageWord == "English");
  languageSet = row.languageWord;
  localeVal = row.id;
  // The language, its locale and the voice reset go together.
  store.transaction([&] {
    store.setString("languageSet", languageSet);
    // The saved voice belonged to the previous language, so it is put back to the unset marker.
    store.setString("currentVoice", "notsetyet");
    store.setString("localeVal", localeVal);
  });
  // The locale has to change before the keyboard notice is looked up further down, or that text
  // would come out in the old language.
  services().localization->selectLocale(row.id, row.displayName);
  showFlag(row);
  services().voice->initialise(row.voiceTag);
  closeFlagPanel();
  GameObject& confirmation = object("languageConfirm");
  confirmation.setActive(true);
  // The confirmation still opens when it has no text object; only its wording is left out.
  if (Text* text = confirmation.getInChildren<Text>())
    text->setText(std::string(row.confirmationText));
  loadWordAssets();
  component<Text>("keyboardlanguagetext")
      .setText(services().localization->text("UI", "keyboardlanguagealertandroid"));
  object("keyboardlanguagealert").setActive(true);
}

void login::closeFlagPanel() {
  for (const char* flag : kFlagButtons) object(flag).setActive(false);
  object("flagPanel").setActive(false);
}

void login::closelanguageAlert() {
  object("keyboardlanguagealert").setActive(false);
}

// Unlike switchLanguage, this shows no confirmation and leaves the voice alone. It stores the
// device's locale first and corrects it below if the table has no row for it.
void login::applyFirstOpenLanguage() {
  PreferenceStore& store = *services().prefs;
  localeVal = localeIdOf(services().deviceLocale);
  store.setString("localeVal", localeVal);
  if (const Locale* row = LocaleTable::find(localeVal)) {
    services().localization->selectLocale(row->id, row->displayName);
    showFlag(*row);
    languageSet = row->languageWord;
  } else {
    const Locale& english = LocaleTable::fallback();
    services().localization->selectLocale(english.id, english.displayName);
    showFlag(english);
    // The device's id is replaced in memory and in the store, so that the saved locale is one that
    // the table knows and agrees with the language word saved below.
    localeVal = english.id;
    store.setString("localeVal", localeVal);
    languageSet = english.languageWord;
  }
  store.setString("languageSet", languageSet);
}

}  // namespace quillby
