#pragma once

#include <string>
#include <string_view>

namespace quillby {

class DeviceActions;
class Log;
class Settings;

// The maker's addresses that the hub, the start screen and the list action screen open for
// parents: the app's share link, the support mail, the store pages, the article page and the
// privacy and terms pages. Each is a setting (settings.json or QUILLBY_<NAME>): "shareLink",
// "shareLinkSwedish", "supportMail", "appStorePage", "skerrowStorePage", "lumbrixStorePage",
// "articlePage", "privacyPage" (and "privacyPageSwedish", "...Spanish", "...French",
// "...German"), "termsPage" (and "termsPageSwedish"), "sampleListsPage" and "sampleUploadFolder",
// with the app's own pages as defaults.
// This is the one place that reads them.
class OutwardLinks final {
 public:
  explicit OutwardLinks(const Settings& settings) : settings_(settings) {}

  // The link put in the share message: Swedish users get the Swedish page.
  std::string shareLink(std::string_view localeId) const;
  // "mailto:<support address>?subject=<subject>", the address and the subject escaped for a URI.
  std::string feedbackMail(std::string_view subject) const;
  std::string appStorePage() const;
  // The article for parents on the maker's site, offered when a child finishes a level.
  std::string articlePage() const;
  std::string skerrowStorePage() const;
  std::string lumbrixStorePage() const;
  // The privacy page in the language of `localeId` (Swedish, Spanish, French, German), else the
  // general page; the hub always opens the general page (an empty locale).
  std::string privacyPage(std::string_view localeId = {}) const;
  // The terms of use: a Swedish version, else the general one.
  std::string termsPage(std::string_view localeId = {}) const;
  // The sample-list page shown in the app's web view, and the folder of the site that holds the
  // lists' pictures and sentences files (ending in "/"): only its files are imported.
  std::string sampleListsPage() const;
  std::string sampleUploadFolder() const;

 private:
  std::string get(std::string_view name, std::string_view fallback) const;
  const Settings& settings_;
};

// Opens a link with the device; one the device cannot handle is only logged (`what` names it).
void openOutwardLink(DeviceActions& device, Log& log, const std::string& url,
                     std::string_view what);

}  // namespace quillby
