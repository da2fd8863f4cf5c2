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

// The ISO 8601 week of a date: weeks begin on Monday, and week 1 is the week that holds the
// year's first Thursday, so the days around 1 January may belong to the week-year before or after
// (1 January 2027 is in week 53 of 2026; 29 December 2025 in week 1 of 2026).
struct IsoWeek {
  int year = 0;
  int week = 0;
  bool operator==(const IsoWeek&) const = default;
};
IsoWeek isoWeek(std::chrono::year_month_day date);

}  // namespace quillby
