#include "platform/localization/Culture.hpp"

#include <gtest/gtest.h>

namespace quillby {
namespace {

using namespace std::chrono;

TEST(Culture, TheRegionComesFromTheLocaleOrTheLanguagesLikelyRegion) {
  const struct {
    const char* locale;
    const char* region;
  } cases[] = {
      {"en_AU.UTF-8", "AU"}, {"fr_FR", "FR"}, {"fr-CA", "CA"}, {"pt_BR.UTF-8@euro", "BR"},
      {"sv", "SE"},          {"de", "DE"},    {"es", "ES"},    {"en", "US"},
      {"C", "US"},           {"", "US"},
  };
  for (const auto& [locale, region] : cases) EXPECT_EQ(regionCode(locale), region) << locale;
}

TEST(Culture, WeekRulesComeFromTheLocalesCalendar) {
  EXPECT_EQ(weekCulture("en_US.UTF-8").rule, WeekRule::FirstDay);
  EXPECT_EQ(weekCulture("en_US.UTF-8").firstDay, Sunday);
  for (const char* locale : {"de_DE", "fr_FR", "sv_SE", "es_ES"}) {
    EXPECT_EQ(weekCulture(locale).rule, WeekRule::FirstFourDayWeek) << locale;
    EXPECT_EQ(weekCulture(locale).firstDay, Monday) << locale;
  }
}

TEST(CalendarWeek, WeeksAcrossYearEndsUnderEachRule) {
  const WeekCulture us{WeekRule::FirstDay, Sunday};
  const WeekCulture europe{WeekRule::FirstFourDayWeek, Monday};
  const WeekCulture fullWeeks{WeekRule::FirstFullWeek, Sunday};
  const struct {
    year_month_day date;
    WeekCulture culture;
    int week;
  } cases[] = {
      // 1 January 2026 is a Thursday.
      {2026y / January / 1, us, 1},
      {2026y / January / 3, us, 1},
      {2026y / January / 4, us, 2},
      {2026y / December / 31, us, 53},  // the year-end week is not week 1 of 2027
      {2027y / January / 1, us, 1},
      {2026y / January / 1, europe, 1},
      {2026y / December / 31, europe, 53},
      {2027y / January / 1, europe, 53},  // a Friday: before week 1 of 2027
      {2027y / January / 3, europe, 53},
      {2027y / January / 4, europe, 1},
      {2024y / December / 30, europe, 53},   // a Monday that a rolling count would call week 1
      {2026y / January / 1, fullWeeks, 52},  // before the first Sunday: the last week of 2025
      {2026y / January / 4, fullWeeks, 1},
      {2023y / January / 1, fullWeeks, 1},  // a Sunday
      {2024y / February / 29, us, 9},
  };
  for (const auto& [date, culture, week] : cases)
    EXPECT_EQ(weekOfYear(date, culture), week)
        << static_cast<int>(date.year()) << "-" << static_cast<unsigned>(date.month()) << "-"
        << static_cast<unsigned>(date.day()) << " rule " << static_cast<int>(culture.rule);
  // The device culture of a US English machine, at the end of 2026.
  EXPECT_EQ(weekOfYear(2026y / December / 31, weekCulture("en_US")), 53);
}

// The one week every device posts its weekly best under, whatever its culture.
TEST(CalendarWeek, IsoWeeksBelongToTheYearOfTheirThursday) {
  const struct {
    year_month_day date;
    IsoWeek week;
  } cases[] = {
      {2026y / January / 1, {2026, 1}},     // a Thursday
      {2026y / March / 10, {2026, 11}},     //
      {2026y / December / 31, {2026, 53}},  // a Thursday
      {2027y / January / 1, {2026, 53}},    // a Friday: still the week of 31 December
      {2027y / January / 3, {2026, 53}},    // a Sunday
      {2027y / January / 4, {2027, 1}},     // the Monday en_US and sv_SE numbered apart
      {2025y / December / 29, {2026, 1}},   // a Monday in week 1 of the next year
      {2024y / December / 30, {2025, 1}},  {2020y / December / 31, {2020, 53}},
      {2021y / January / 3, {2020, 53}},   {2024y / February / 29, {2024, 9}},
  };
  for (const auto& [date, week] : cases) {
    const IsoWeek got = isoWeek(date);
    EXPECT_EQ(got, week) << static_cast<int>(date.year()) << "-"
                         << static_cast<unsigned>(date.month()) << "-"
                         << static_cast<unsigned>(date.day()) << ": " << got.year << " week "
                         << got.week;
  }
}

}  // namespace
}  // namespace quillby
