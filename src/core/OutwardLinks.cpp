/*
 * Builds the links opened for parents from settings with built-in defaults, choosing by exact
 * locale id where a page has language versions, and hands a finished link to the device.
 */
#include "core/OutwardLinks.hpp"

#include "platform/device/DeviceActions.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/UriEscape.hpp"

namespace quillby {

void openOutwardLink(DeviceActions& device, Log& log, const std::string& url,
                     std::string_view what) {
  if (!device.openUrl(url)) log.info("The desktop could not open the " + std::string(what));
}

// The fallback is applied twice: settings_.get() uses it for a missing setting, and the check
// below uses it for one that is present but empty.
std::string OutwardLinks::get(std::string_view name, std::string_view fallback) const {
  std::string value = settings_.get(name, fallback);
  return value.empty() ? std::string(fallback) : value;
}

// The id is compared whole, so "sv" or "sv_FI" gets the general link.
std::string OutwardLinks::shareLink(std::string_view localeId) const {
  if (localeId == "sv_SE") return get("shareLinkSwedish", "https://quillby.app/sv");
  return get("shareLink", "https://quillby.app");
}

// Without escaping, an "&" or "#" in the subject would end it early in the mail program.
std::string OutwardLinks::feedbackMail(std::string_view subject) const {
  return "mailto:" + escapeMailAddress(get("supportMail", "hello@quillby.app")) +
         "?subject=" + escapeUriComponent(subject);
}

std::string OutwardLinks::appStorePage() const {
  return get("appStorePage", "https://quillby.app/rate");
}

std::string OutwardLinks::articlePage() const {
  return get("articlePage", "https://quillby.app/learn");
}

std::string OutwardLinks::skerrowStorePage() const {
  return get("skerrowStorePage", "https://quillby.app/apps/skerrow");
}

std::string OutwardLinks::lumbrixStorePage() const {
  return get("lumbrixStorePage", "https://quillby.app/apps/lumbrix");
}

// Each language has its own setting and its own default. An empty "privacyPageSwedish" therefore
// falls back to the built-in Swedish page and not to whatever "privacyPage" holds.
std::string OutwardLinks::privacyPage(std::string_view localeId) const {
  if (localeId == "sv_SE") return get("privacyPageSwedish", "https://quillby.app/sv/privacy");
  if (localeId == "es_ES") return get("privacyPageSpanish", "https://quillby.app/es/privacy");
  if (localeId == "fr_FR") return get("privacyPageFrench", "https://quillby.app/fr/privacy");
  if (localeId == "de_DE") return get("privacyPageGerman", "https://quillby.app/de/privacy");
  return get("privacyPage", "https://quillby.app/privacy");
}

// Spanish, French and German ids get the general terms, unlike in privacyPage().
std::string OutwardLinks::termsPage(std::string_view localeId) const {
  if (localeId == "sv_SE") return get("termsPageSwedish", "https://quillby.app/sv/terms");
  return get("termsPage", "https://quillby.app/terms");
}

std::string OutwardLinks::sampleListsPage() const {
  return get("sampleListsPage", "https://quillby.app/sample-lists");
}

std::string OutwardLinks::sampleUploadFolder() const {
  return get("sampleUploadFolder", "https://quillby.app/wp-content/uploads/2022/08/");
}

}  // namespace quillby
