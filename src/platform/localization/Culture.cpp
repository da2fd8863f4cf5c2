/*
 * Derives a region code and the week rules from a device locale with ICU. Both paths first reduce
 * the locale to ICU's form, and both end in a default when ICU reports a failure, so callers need
 * no error handling.
 */
#include "platform/localization/Culture.hpp"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <memory>

namespace quillby {
namespace {

constexpr const char* kFallbackRegion = "US";

// Turns down ICU's numeric regions: "es_419" has the country "419", which leads regionCode to its
// fallback.
bool isRegion(std::string_view code) {
  return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

}  // namespace

std::string icuLocaleId(std::string_view deviceLocale) {
  // Without a "." or "@" the search gives npos and the whole text is kept; "en-AU" then becomes
  // "en_AU".
  std::string id(deviceLocale.substr(0, deviceLocale.find_first_of(".@")));
  for (char& character : id)
    if (character == '-') character = '_';
  return id;
}

std::string regionCode(std::string_view deviceLocale) {
  const std::string id = icuLocaleId(deviceLocale);
  if (id.empty() || id == "C" || id == "POSIX") return kFallbackRegion;
  const icu::Locale locale(id.c_str());
  if (isRegion(locale.getCountry())) return locale.getCountry();
  char likely[ULOC_FULLNAME_CAPACITY] = {};
  UErrorCode status = U_ZERO_ERROR;
  // Fills in what the language implies: "sv" becomes "sv_Latn_SE", whose country is "SE".
  uloc_addLikelySubtags(id.c_str(), likely, sizeof likely, &status);
  if (U_SUCCESS(status)) {
    const icu::Locale expanded(likely);
    if (isRegion(expanded.getCountry())) return expanded.getCountry();
  }
  return kFallbackRegion;
}

WeekCulture weekCulture(std::string_view deviceLocale) {
  WeekCulture culture;
  const std::string id = icuLocaleId(deviceLocale);
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::Calendar> calendar(
      icu::Calendar::createInstance(icu::Locale(id.empty() ? "en_US" : id.c_str()), status));
  if (U_FAILURE(status) || !calendar) return culture;
  const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
  // ICU counts Sunday as 1 and chrono as 0, so Monday goes from 2 to 1.
  if (U_SUCCESS(status)) culture.firstDay = std::chrono::weekday{static_cast<unsigned>(first - 1)};
  const int minimalDays = calendar->getMinimalDaysInFirstWeek();
  // ICU gives the fewest days of the new year that week 1 must hold: 7 asks for a full week, 4 is
  // the ISO rule, and 1 lets the week of 1 January count however short it is.
  if (minimalDays >= 7)
    culture.rule = WeekRule::FirstFullWeek;
  else if (minimalDays >= 4)
    culture.rule = WeekRule::FirstFourDayWeek;
  else
    culture.rule = WeekRule::FirstDay;
  return culture;
}

}  // namespace quillby
