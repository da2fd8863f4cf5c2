#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

#include "core/DailyStreak.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/MemoryPreferenceStore.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

TimePoint at(const char* utc) {
  TimePoint when;
  EXPECT_TRUE(parseUtcTime(utc, when)) << utc;
  return when;
}

TEST(DailyStreakRules, DayOfYearCountsFromFirstJanuaryInUtc) {
  const std::pair<const char*, int> cases[] = {
      {"2026-01-01T00:00:00Z", 1},  {"2026-01-01T23:59:59Z", 1},   {"2026-03-01T00:00:00Z", 60},
      {"2024-03-01T00:00:00Z", 61}, {"2026-12-31T23:00:00Z", 365}, {"2024-12-31T12:00:00Z", 366}};
  for (const auto& [utc, day] : cases) EXPECT_EQ(utcDayOfYear(at(utc)), day) << utc;
}

TEST(DailyStreakRules, OnlyTheVeryNextDayContinuesAStreak) {
  struct Case {
    int lastVisit, today;
    bool continues;
    const char* why;
  };
  const Case cases[] = {
      {0, 100, false, "first visit"},
      {0, 1, false, "first visit on 1 January"},
      {100, 101, true, "next day"},
      {100, 102, false, "a day missed"},
      {100, 100, false, "same day"},
      {101, 100, false, "clock moved back"},
      {365, 1, false, "31 December to 1 January: the day numbers do not follow"},
      {366, 1, false, "31 December of a leap year to 1 January"},
      {364, 365, true, "30 to 31 December"},
      {365, 2, false, "31 December to 2 January"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(continuesStreak(c.lastVisit, c.today), c.continues) << c.why;
}

TEST(DailyStreakRules, DatesCountBackFromTodayIntoThePreviousYear) {
  EXPECT_EQ(streakDates(100, 2026, 2), (std::vector<std::string>{"10.4.2026", "9.4.2026"}));
  EXPECT_EQ(streakDates(2, 2026, 3),
            (std::vector<std::string>{"2.1.2026", "1.1.2026", "31.12.2025"}));
  EXPECT_EQ(streakDates(1, 2025, 2), (std::vector<std::string>{"1.1.2025", "31.12.2024"}));
}

// The hub of one child, visited on days the test sets. Each visit is a new process on the same
// store, as when the app is opened again.
class HubVisits : public ::testing::Test {
 protected:
  void SetUp() override { screen.arrayPrefs().setBool("firstOpen", false); }

  void visit(const char* utc, const std::string& child = "Maya") {
    screen.restart("login");
    screen.clock().set(at(utc));
    login::selectedChild = child;
    screen.load("choice");  // the first frame builds the hub and its avatar
    screen.frames(1);       // the next runs the streak check and counts the first coin
  }
  int stored(const std::string& key) { return screen.prefs().getInt(key, -1); }

  ScreenFixture screen;
};

TEST_F(HubVisits, TheStreakOverASeriesOfVisits) {
  struct Visit {
    const char* utc;
    bool alert;
    int streak, coins;
  };
  struct Case {
    const char* name;
    std::vector<Visit> visits;
  };
  const Case cases[] = {
      {"first visit", {{"2026-04-10T08:00:00Z", false, 0, 0}}},
      {"next day", {{"2026-04-10T08:00:00Z", false, 0, 0}, {"2026-04-11T19:00:00Z", true, 1, 50}}},
      {"three days running",
       {{"2026-04-10T08:00:00Z", false, 0, 0},
        {"2026-04-11T08:00:00Z", true, 1, 50},
        {"2026-04-12T08:00:00Z", true, 2, 100}}},
      {"a day missed",
       {{"2026-04-10T08:00:00Z", false, 0, 0},
        {"2026-04-11T08:00:00Z", true, 1, 50},
        {"2026-04-13T08:00:00Z", false, 0, 50}}},
      {"same day again",
       {{"2026-04-10T08:00:00Z", false, 0, 0},
        {"2026-04-11T08:00:00Z", true, 1, 50},
        {"2026-04-11T20:00:00Z", false, 1, 50}}},
      {"year end", {{"2026-12-31T22:00:00Z", false, 0, 0}, {"2027-01-01T07:00:00Z", false, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen.prefs().setInt("Mayacoins", 0);
    for (const char* key : {"MayaconsecutiveDays", "MayalastOpenedApp", "MayalastChecked"})
      screen.prefs().deleteKey(key);
    for (const Visit& v : c.visits) {
      SCOPED_TRACE(v.utc);
      visit(v.utc);
      screen.frames(choice::kStreakCoins);
      EXPECT_EQ(screen.shown("returnAlert"), v.alert);
      EXPECT_EQ(choice::consecutiveDays, v.streak);
      EXPECT_EQ(stored("MayaconsecutiveDays"), v.streak);
      EXPECT_EQ(stored("Mayacoins"), v.coins);
      EXPECT_EQ(screen.text("coins"), std::to_string(v.coins));
      const int day = utcDayOfYear(at(v.utc));
      EXPECT_EQ(stored("MayalastOpenedApp"), day);
      EXPECT_EQ(stored("MayalastChecked"), day);
      // A visit that ran the check (not a second one the same day) noted today.
      if (v.alert || v.streak == 0) {
        EXPECT_EQ(login::dayOfYear, day);
      }
    }
  }
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(HubVisits, CoinsCountUpOnePerFrameAndAreSavedWhenTheCountUpStarts) {
  screen.prefs().setInt("Mayacoins", 7);
  visit("2026-04-10T08:00:00Z");
  visit("2026-04-11T08:00:00Z");
  EXPECT_EQ(screen.text("coins"), "8");
  EXPECT_EQ(screen.text("returningCoinsText"), "8");
  EXPECT_EQ(stored("Mayacoins"), 57);  // the whole reward is the child's already
  screen.frames(9);
  EXPECT_EQ(screen.text("coins"), "17");
  EXPECT_EQ(login::coinsCounter, 17);

  // The app closes in the middle of the count-up: nothing is lost.
  visit("2026-04-11T08:05:00Z");
  EXPECT_EQ(screen.text("coins"), "57");
  screen.frames(5);
  EXPECT_FALSE(screen.shown("returnAlert"));
  EXPECT_EQ(stored("Mayacoins"), 57);
}

TEST_F(HubVisits, TheAlertStaysUntilTheCountUpEndsAndLeavingKeepsTheWholeReward) {
  visit("2026-04-10T08:00:00Z");
  visit("2026-04-11T08:00:00Z");
  screen.frames(5);
  screen.tap("closeReturnAlertButton");
  EXPECT_TRUE(screen.shown("returnAlert"));  // back on the next frame while coins are counted
  EXPECT_EQ(screen.device().reviewRequests, 1);
  // Whatever takes the child away mid count-up, the app state keeps the saved purse.
  screen.engine().requestScene("login");
  screen.frames(1);
  EXPECT_EQ(login::coinsCounter, 50);
  EXPECT_EQ(stored("Mayacoins"), 50);
}

TEST_F(HubVisits, TheAlertShowsTheStreakAndItsDates) {
  visit("2026-04-09T08:00:00Z");
  visit("2026-04-10T08:00:00Z");
  screen.frames(choice::kStreakCoins);
  EXPECT_EQ(screen.text("consecutiveDaysText"), "Your streak: 1 day");
  auto shownCells = [&] {
    std::vector<std::string> dates;
    for (const auto& cell : screen.object("streakDates").children())
      if (cell->activeSelf() && cell->name() == "resultCell")
        dates.push_back(cell->get<Text>()->text());
    return dates;
  };
  EXPECT_EQ(shownCells(), (std::vector<std::string>{"10.4.2026", "9.4.2026"}));

  visit("2026-04-11T08:00:00Z");
  screen.frames(choice::kStreakCoins);
  EXPECT_EQ(screen.text("consecutiveDaysText"), "Your streak: 2 days");
  EXPECT_EQ(shownCells().size(), 3u);
  EXPECT_TRUE(screen.errors().empty());
}

// Sets the process's time zone for one test, in POSIX form ("X-14" is 14 hours ahead of UTC).
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The dates are UTC days; the device's own time zone, hours away from UTC around New Year, does
// not change the year they are shown in.
TEST(DailyStreakRules, AroundNewYearTheDatesTakeDayAndYearFromTheSameUtcDate) {
  struct Case {
    const char* zone;
    const char* now;
    std::vector<std::string> dates;
  };
  const Case cases[] = {
      {"X-14", "2026-12-31T20:00:00Z", {"31.12.2026", "30.12.2026"}},
      {"X+10", "2027-01-01T02:00:00Z", {"1.1.2027", "31.12.2026"}},
      {"UTC0", "2026-12-31T23:59:59Z", {"31.12.2026", "30.12.2026"}},
  };
  for (const Case& c : cases) {
    const TimeZone zone(c.zone);
    EXPECT_EQ(streakDates(at(c.now), 2), c.dates) << c.zone << " " << c.now;
  }
}

TEST_F(HubVisits, TheStreakDatesOnNewYearsEveAheadOfUtcStayInTheOldYear) {
  const TimeZone zone("X-14");
  visit("2026-12-30T20:00:00Z");
  visit("2026-12-31T20:00:00Z");  // already 1 January 2027 on the device's own clock
  screen.frames(choice::kStreakCoins);
  std::vector<std::string> dates;
  for (const auto& cell : screen.object("streakDates").children())
    if (cell->name() == "resultCell" && cell->activeSelf())
      dates.push_back(cell->get<Text>()->text());
  EXPECT_EQ(dates, (std::vector<std::string>{"31.12.2026", "30.12.2026"}));
}

TEST_F(HubVisits, EachChildHasItsOwnStreak) {
  visit("2026-04-10T08:00:00Z", "Maya");
  visit("2026-04-10T09:00:00Z", "Leo");
  visit("2026-04-11T08:00:00Z", "Maya");
  screen.frames(choice::kStreakCoins);
  EXPECT_EQ(stored("Mayacoins"), 50);
  // Leo's first visit on Maya's day pays nothing, whatever Maya left in the app state.
  screen.tap("backButton");
  login::selectedChild = "Ivy";
  screen.load("choice");
  screen.frames(choice::kStreakCoins);
  EXPECT_FALSE(screen.shown("returnAlert"));
  EXPECT_EQ(stored("Ivycoins"), -1);
  EXPECT_EQ(stored("IvyconsecutiveDays"), 0);

  visit("2026-04-11T09:00:00Z", "Leo");
  screen.frames(choice::kStreakCoins);
  EXPECT_TRUE(screen.shown("returnAlert"));
  EXPECT_EQ(stored("Leocoins"), 50);
  EXPECT_EQ(stored("Mayacoins"), 50);
}

TEST_F(HubVisits, MutedSoundsShowTheIconAndPlayNoClipAfterTheCountUp) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "muted" : "sounds on");
    screen.arrayPrefs().setBool("soundsAreMuted", muted);
    for (const char* key : {"MayalastOpenedApp", "MayalastChecked"}) screen.prefs().deleteKey(key);
    visit("2026-04-10T08:00:00Z");
    screen.restart("login");  // reads the mute key into the app state
    screen.clock().set(at("2026-04-11T08:00:00Z"));
    login::selectedChild = "Maya";
    screen.load("choice");
    EXPECT_EQ(screen.shown("muteImage"), muted);
    EXPECT_EQ(login::soundsAreMuted, muted);
    screen.frames(choice::kStreakCoins + 1);
    const AudioSource* clip = screen.object("fiftyCoin").get<AudioSource>();
    ASSERT_NE(clip, nullptr);
    // Without shipped clips in the engine nothing can play; with them only an unmuted hub plays.
    EXPECT_EQ(clip->isPlaying(), !muted && clip->clip() != nullptr);
  }
}

TEST_F(HubVisits, ShowsTheChildsNamePurseAndPet) {
  screen.prefs().setInt("Mayacoins", 120);
  screen.prefs().setInt("MayapetsCounter", 3);
  screen.prefs().setInt("Mayachallengelevel", 2);
  visit("2026-04-10T08:00:00Z");
  EXPECT_EQ(screen.text("currentUser"), "Maya");
  EXPECT_EQ(screen.text("coins"), "120");
  EXPECT_EQ(choice::challengeLevel, 2);
  EXPECT_TRUE(screen.shown("pet"));
  const GameObject& pets = screen.object("pets");
  ASSERT_EQ(pets.childCount(), 10u);
  for (std::size_t number = 0; number < pets.childCount(); ++number)
    EXPECT_EQ(pets.child(number)->activeSelf(), number == 3) << number;
  EXPECT_TRUE(screen.shown("share"));
  EXPECT_EQ(screen.text("ratefeedbackButton"), "Version 1.0.0 · Rate this app");

  screen.prefs().setInt("MayapetsCounter", 10);
  visit("2026-04-10T09:00:00Z");
  EXPECT_FALSE(screen.shown("pet"));
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby

namespace quillby {
namespace {

// The app is killed after each possible number of the streak check's commits; the next visit
// the same day must end on one reward, never two and never none.
TEST_F(HubVisits, AStreakCheckCutShortPaysExactlyOnce) {
  for (int commits = 0; commits <= 4; ++commits) {
    SCOPED_TRACE(std::to_string(commits) + " commits before the kill");
    MemoryPreferenceStore store;
    ArrayPrefs(store, screen.log()).setBool("firstOpen", false);
    store.setInt("Mayacoins", 7);
    store.setInt("MayalastOpenedApp", 100);
    store.setInt("MayalastChecked", 100);
    store.setInt("MayaconsecutiveDays", 3);
    screen.usePrefs(&store);
    store.loseCommitsAfter(commits);
    visit("2026-04-11T08:00:00Z");  // day 101
    store.setWriteOutcome(WriteOutcome::Succeed);
    visit("2026-04-11T09:00:00Z");
    screen.frames(choice::kStreakCoins);
    EXPECT_EQ(store.getInt("Mayacoins"), 57);
    EXPECT_EQ(store.getInt("MayaconsecutiveDays"), 4);
    EXPECT_EQ(store.getInt("MayalastChecked"), 101);
  }
  screen.usePrefs(nullptr);
}

TEST_F(HubVisits, APurseAtTheLimitStaysThere) {
  constexpr int kMost = std::numeric_limits<int>::max();
  screen.prefs().setInt("Mayacoins", kMost - 10);
  screen.prefs().setInt("MayaconsecutiveDays", kMost);
  screen.prefs().setInt("MayalastOpenedApp", 100);
  visit("2026-04-11T08:00:00Z");
  screen.frames(choice::kStreakCoins);
  EXPECT_EQ(stored("Mayacoins"), kMost);
  EXPECT_EQ(login::coinsCounter, kMost);
  EXPECT_EQ(stored("MayaconsecutiveDays"), kMost);
  EXPECT_EQ(screen.text("coins"), std::to_string(kMost));
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby
