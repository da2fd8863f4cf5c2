#pragma once

#include <chrono>

namespace quillby {

// How a culture counts the weeks of a year.
enum class WeekRule {
  FirstDay,          // week 1 runs from 1 January to the day before the first day of the week
  FirstFullWeek,     // week 1 is the first week that begins on the first day of the week
  FirstFourDayWeek,  // week 1 is the first week with at least four days in the new year
};

struct WeekCulture {
  WeekRule rule = WeekRule::FirstDay;
  std::chrono::weekday firstDay = std::chrono::Sunday;
};

// The week of the year of `date`, 1 to 54. Under the last two rules the days before week 1 belong
// to the last week of the year before; days at the end of December always count in their own
// year (31 December 2026 is week 53 under the first rule with Sunday, not week 1 of 2027).
int weekOfYear(std::chrono::year_month_day date, const WeekCulture& culture);

}  // namespace quillby
