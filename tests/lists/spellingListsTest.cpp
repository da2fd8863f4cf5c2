/*
 * Loads the spellingLists scene through a ScreenFixture, taps its buttons and compares the screen,
 * and the state it leaves in login and spellingLists, with expected values. Saved progress goes
 * into arrayPrefs under keys that start with the child's name, and the tests write it before
 * screen.load. The shared state outlives a single test, so the fixture resets spellingLists before
 * and after each one. The last test needs no screen: it calls parseLevelData directly.
 */
#include "lists/spellingLists.hpp"

#include <gtest/gtest.h>

#include "core/login.hpp"
#include "platform/engine/Text.hpp"
#include "spelling/gameSelected.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// The index doubles as the grade number, with preschool at 0: index 3 is "grade3", labelled "Grade
// 3" with badge "3". Reordering the entries would break the expected labels.
const char* const kLevels[] = {"preschool", "grade1", "grade2", "grade3",
                               "grade4",    "grade5", "grade6"};

// Builds distinct words, so 3 gives word0, word1 and word2, and 0 gives an empty list.
std::vector<std::string> someWords(int count) {
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) words.push_back("word" + std::to_string(i));
  return words;
}

// The provided-lists screen for a picked child, in US English unless a test switches.
class ProvidedListsScreen : public ::testing::Test {
 protected:
  void SetUp() override { pickChild(); }
  void TearDown() override { spellingLists::resetAppState(); }

  // Resets first, so the login values below stand whatever the reset clears. Tests that loop over
  // cases call it again to start each case with the same child.
  void pickChild() {
    spellingLists::resetAppState();
    login::selectedChild = "Maya";
    login::coinsCounter = 12;
    login::localeVal = "en_US";
    login::languageSet = "English";
  }
  // Sets the locale in both places that hold it. pickChild puts back login::localeVal but does not
  // call selectLocale, so in a loop this call has to come after it.
  void useLocale(const std::string& locale, const std::string& displayName) {
    login::localeVal = locale;
    screen.localization().selectLocale(locale, displayName);
  }
  // The stored key is the child's name plus the suffix, such as "MayacorrectProvidedWordsGrade2".
  // The suffix alone is what currentCorrectProvidedWordsString holds once that level is chosen.
  void saveCorrect(const std::string& suffix, int count) {
    screen.arrayPrefs().setStringArray("Maya" + suffix, someWords(count));
  }
  const RectTransform& bar(const std::string& level) { return screen.object(level + "Bar").rect(); }

  ScreenFixture screen;
};

TEST_F(ProvidedListsScreen, AChildWithNoProgressSeesZeroEverywhere) {
  screen.load("spellingLists");
  EXPECT_EQ(screen.text("childName"), "Maya");
  EXPECT_EQ(screen.text("coinsText"), "12");
  EXPECT_FALSE(screen.shown("muteImage"));
  EXPECT_FALSE(screen.shown("loadingScreen"));
  for (int level = 0; level < 7; ++level) {
    const std::string tag = kLevels[level];
    SCOPED_TRACE(tag);
    // Each card is named as its list: preschool by its own name, grade n as "Grade n".
    EXPECT_EQ(screen.text(tag + "Percent"),
              (level == 0 ? std::string("Preschool") : "Grade " + std::to_string(level)) +
                  " 0% Completed");
    // Its badge too: the grade's own number, none on preschool.
    if (level == 0)
      EXPECT_FALSE(screen.shown("preschoolBadge"));
    else
      EXPECT_EQ(screen.text(tag + "Badge"), std::to_string(level));
    EXPECT_FALSE(screen.shown(tag + "Character"));
    EXPECT_FALSE(screen.shown(tag + "Finished"));
    EXPECT_FLOAT_EQ(bar(tag).anchorMax.x, 0.0f);
  }
  EXPECT_TRUE(screen.errors().empty());
}

// Percentages are cut, not rounded: 163 of 164 words is 99.39, shows 99 and is not finished. Three
// levels have more saved words than their list, so 183 of 181, which is 101.1, has to be held at
// 100.
TEST_F(ProvidedListsScreen, ProgressShowsPercentBarCharacterAndOnlyAnExactHundredFinishes) {
  login::soundsAreMuted = true;
  saveCorrect("correctProvidedWordsPreschool", 163);  // 99.39 -> 99
  saveCorrect("correctProvidedWordsGrade1", 106);     // 52.99996 in single precision -> 52
  saveCorrect("correctProvidedWordsGrade3", 90);      // 45
  saveCorrect("correctProvidedWordsGrade4", 200);     // of 199 -> 100
  saveCorrect("correctProvidedWordsGrade5", 201);     // 100.5 -> 100, shown finished
  saveCorrect("correctProvidedWordsGrade6", 183);     // of 181: never over 100, finished
  screen.load("spellingLists");
  EXPECT_TRUE(screen.shown("muteImage"));

  struct Row {
    const char* level;
    const char* label;
    bool character, finished;
  };
  // The character appears as soon as the percentage is above 0, the finished mark at 100. Grade 2
  // has nothing saved and covers the hidden case.
  const Row rows[] = {{"preschool", "Preschool 99% Completed", true, false},
                      {"grade1", "Grade 1 52% Completed", true, false},
                      {"grade2", "Grade 2 0% Completed", false, false},
                      {"grade3", "Grade 3 45% Completed", true, false},
                      {"grade4", "Grade 4 100% Completed", true, true},
                      {"grade5", "Grade 5 100% Completed", true, true},
                      {"grade6", "Grade 6 100% Completed", true, true}};
  for (const Row& row : rows) {
    const std::string tag = row.level;
    SCOPED_TRACE(tag);
    EXPECT_EQ(screen.text(tag + "Percent"), row.label);
    EXPECT_EQ(screen.shown(tag + "Character"), row.character);
    EXPECT_EQ(screen.shown(tag + "Finished"), row.finished);
    // A finished level turns its character half round about the y axis; the others, the hidden one
    // of grade 2 included, stay at 0.
    EXPECT_FLOAT_EQ(screen.object(tag + "Character").rect().rotation.y, row.finished ? 180 : 0);
  }
  EXPECT_FLOAT_EQ(bar("grade3").anchorMax.x, 0.45f);
  EXPECT_FLOAT_EQ(bar("grade3").anchorMax.y, 0.5f);
  EXPECT_FLOAT_EQ(bar("grade4").anchorMax.x, 1.0f);  // the bar never runs past its track
  EXPECT_EQ(spellingLists::correctProvidedWordsGrade3.size(), 90u);
  EXPECT_TRUE(screen.errors().empty());
}

// Progress for three languages is stored at once, so reading a wrong key shows up as a wrong
// figure: in French, grade 3 is 35 of 175, or 20%, and grade 6 stays at 0 although German has 131
// words there.
TEST_F(ProvidedListsScreen, TheEnglishLocalesShareKeysAndOtherLanguagesReadTheirOwn) {
  saveCorrect("correctProvidedWordsGrade3", 100);        // 50% of 200
  saveCorrect("correctFrenchProvidedWordsGrade3", 35);   // 20% of 175
  saveCorrect("correctGermanProvidedWordsGrade6", 131);  // 50% of 262
  struct Case {
    const char* locale;
    const char* displayName;
    const char* grade3Label;
    const char* grade6Label;
  };
  // The French labels have a narrow no-break space (U+202F) before the percent sign and the German
  // ones a no-break space (U+00A0). Written as escapes they can be told from plain spaces, which
  // would not compare equal.
  const Case cases[] = {
      {"en_US", "English (us)", "Grade 3 50% Completed", "Grade 6 0% Completed"},
      {"en_GB", "English (gb)", "Grade 3 50% Completed", "Grade 6 0% Completed"},
      {"en_AU", "English (au)", "Grade 3 50% Completed", "Grade 6 0% Completed"},
      {"fr_FR", "French (fr)", "Niveau 3 20\u202F% terminé", "Niveau 6 0\u202F% terminé"},
      {"de_DE", "German (de)", "Klasse 3 0\u00A0% geschafft", "Klasse 6 50\u00A0% geschafft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    useLocale(c.locale, c.displayName);
    screen.load("spellingLists");
    EXPECT_EQ(screen.text("grade3Percent"), c.grade3Label);
    EXPECT_EQ(screen.text("grade6Percent"), c.grade6Label);
  }
}

// One tap has to leave everything about the level in spellingLists: its words, the child's saved
// words, the key they belong to and the best game times.
TEST_F(ProvidedListsScreen, ChoosingALevelMakesItTheCurrentListAndOpensTheActionScreenOnce) {
  saveCorrect("correctProvidedWordsGrade2", 3);
  screen.arrayPrefs().setIntArray("MayabestGameTimesgrade2", std::vector<int>{4, 0, 9, 0, 0, 0});
  screen.load("spellingLists");
  screen.tap("grade2Button");
  EXPECT_EQ(screen.sceneName(), "testOrPractice");
  EXPECT_EQ(spellingLists::grade, "grade2");
  EXPECT_EQ(spellingLists::currentCorrectProvidedWordsString, "correctProvidedWordsGrade2");
  EXPECT_EQ(spellingLists::currentCorrectProvidedWords, someWords(3));
  ASSERT_EQ(spellingLists::currentProvidedSpellingList.size(), 200u);
  EXPECT_EQ(spellingLists::currentProvidedSpellingList[0],
            (std::vector<std::string>{"about", "Tell me about your day."}));
  EXPECT_EQ(spellingLists::currentProvidedSpellingList, spellingLists::grade2Words);
  EXPECT_TRUE(spellingLists::grade2Loaded);
  EXPECT_FALSE(spellingLists::grade3Loaded);
  EXPECT_EQ(spellingLists::bestGameTimes, (std::vector<int>{4, 0, 9, 0, 0, 0}));
  const auto events = screen.analytics().events();
  // size() is unsigned, so without this check size() - 2 would wrap round on a shorter list.
  ASSERT_GE(events.size(), 2u);  // the choice, then the action screen's own event
  EXPECT_EQ(events[events.size() - 2].name, "select_content");
  EXPECT_EQ(events[events.size() - 2].parameters.at("content"), "gradeselectedgrade2");

  // A level without best game times reads as seven zeros.
  screen.load("spellingLists");
  screen.tap("grade5Button");
  EXPECT_EQ(spellingLists::bestGameTimes, std::vector<int>(7, 0));
  EXPECT_EQ(screen.sceneName(), "testOrPractice");
  EXPECT_TRUE(screen.errors().empty());
}

// Changing the parsed words in place marks them: as the current list is taken from grade2Words at
// each tap, the mark comes back for as long as the level is not parsed again.
TEST_F(ProvidedListsScreen, ALevelIsParsedOncePerLanguageAndAgainAfterASwitch) {
  screen.load("spellingLists");
  screen.tap("grade2Button");
  spellingLists::grade2Words[0][0] = "kept";  // a reparse would overwrite it
  screen.load("spellingLists");
  screen.tap("grade2Button");
  EXPECT_EQ(spellingLists::currentProvidedSpellingList[0][0], "kept");

  // After a language switch the next choice reads the new language.
  useLocale("fr_FR", "French (fr)");
  screen.load("spellingLists");
  screen.tap("grade2Button");
  EXPECT_EQ(spellingLists::currentProvidedSpellingList[0][0], "semaine");
  EXPECT_EQ(spellingLists::currentCorrectProvidedWordsString, "correctFrenchProvidedWordsGrade2");
}

// In English a preschool choice leaves the picture names untouched, so the planted "earlier"
// survives. In the other two languages they are read from the default data: the first Spanish word
// is "manzana" while the first picture name is "apple".
TEST_F(ProvidedListsScreen, PreschoolPictureNamesComeFromTheDefaultDataOutsideEnglish) {
  struct Case {
    const char* locale;
    const char* displayName;
    const char* firstWord;
    bool namesFromDefault;
  };
  const Case cases[] = {{"en_US", "English (us)", "apple", false},
                        {"es_ES", "Spanish (es)", "manzana", true},
                        {"sv_SE", "Swedish (sv)", nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    pickChild();
    spellingLists::currentProvidedSpellingListImageNames = {{"earlier"}};
    useLocale(c.locale, c.displayName);
    screen.load("spellingLists");
    screen.tap("preschoolButton");
    const auto& names = spellingLists::currentProvidedSpellingListImageNames;
    if (c.namesFromDefault) {
      ASSERT_EQ(names.size(), 164u);
      EXPECT_EQ(names[0][0], "apple");
      EXPECT_EQ(spellingLists::currentProvidedSpellingList.size(), 164u);
    } else {
      EXPECT_EQ(names, (ParsedLevel{{"earlier"}}));
    }
    if (c.firstWord != nullptr) {
      EXPECT_EQ(spellingLists::currentProvidedSpellingList[0][0], c.firstWord);
    }
  }
}

TEST_F(ProvidedListsScreen, TheWayOutButtonsLeadBackOrToTheProfiles) {
  struct Case {
    const char* button;
    const char* scene;
  };
  const Case cases[] = {
      {"backButton", "choice"}, {"menuButton", "choice"}, {"changeUserButton", "login"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    pickChild();
    // Starts as true so that the change made by menuButton can be seen; the other two buttons
    // leave it alone.
    login::playingAGame = true;
    screen.log().startCapture();
    screen.load("spellingLists");
    screen.tap(c.button);
    // A scene that is not built yet is logged and the screen stays.
    EXPECT_TRUE(screen.sceneName() == c.scene ||
                screen.log().capturedContains(
                    LogLevel::Error, "scene \"" + std::string(c.scene) + "\" does not exist"));
    EXPECT_EQ(login::playingAGame, std::string(c.button) != "menuButton");
    EXPECT_EQ(login::selectedChild, std::string(c.button) == "changeUserButton" ? "" : "Maya");
  }
}

// Nothing is trimmed or skipped: a line feed at the end adds a last line with one empty field, and
// a carriage return stays in the field before it. In "a::b:c" the doubled colon gives an empty
// second field.
TEST(LevelData, SplitsAtEveryLineFeedAndColonKeepingEmptyFields) {
  EXPECT_EQ(spellingLists::parseLevelData("cat:A cat naps.\ndog\n"),
            (ParsedLevel{{"cat", "A cat naps."}, {"dog"}, {""}}));
  EXPECT_EQ(spellingLists::parseLevelData("a::b:c\r\n"),
            (ParsedLevel{{"a", "", "b", "c\r"}, {""}}));
}

}  // namespace
}  // namespace quillby
