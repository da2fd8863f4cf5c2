#pragma once

#include <string>
#include <string_view>

#include "platform/localization/CalendarWeek.hpp"

namespace quillby {

// "en_AU.UTF-8@euro" as the environment gives it, as ICU names it: "en_AU".
std::string icuLocaleId(std::string_view deviceLocale);

// The device's two-letter region code from its locale ("en_AU.UTF-8" gives "AU"); a locale
// without a region takes its language's likely region ("sv" gives "SE"); "US" when neither is
// known ("C", empty).
std::string regionCode(std::string_view deviceLocale);

// The culture's first day of the week and week rule, from the locale's calendar data.
WeekCulture weekCulture(std::string_view deviceLocale);

}  // namespace quillby
