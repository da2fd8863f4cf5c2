/*
 * Fills the level screen from stored progress and turns a tapped level into the current provided
 * list. On start, each level's correct words are read from preferences into process-wide statics
 * and drawn as label, bar and character art. A tap parses the level's word data unless it is
 * already loaded in this language, then copies words, correct words, progress key and best times
 * into the current-list statics. The tap only raises an instance flag; update() sees it together
 * with the loaded flag and opens the next scene. start() must therefore have run before a tap,
 * since the tap copies what it read.
 */
#include "lists/spellingLists.hpp"

#include <array>
#include <fstream>
#include <sstream>

#include "games/BestGameTimes.hpp"
#include "core/WordAssets.hpp"
#include "core/login.hpp"
#include "lists/ListProgress.hpp"
#include "lists/ProvidedLevels.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"

namespace quillby {
namespace {

constexpr int kBestGameTimesSize = 7;
const char* const kDefaultPreschoolData = "lists/defaultPreschoolData.txt";

// Builds a scene object's name from the level's tag and a part such as "Percent" or "Bar". The
// level must already be in range, as the index is not checked here.
std::string objectName(int level, std::string_view part) {
  return std::string(providedLevels()[static_cast<std::size_t>(level)].tag) + std::string(part);
}

// The locales whose preschool pictures are named by the default data, line by line.
bool picturesNamedByDefaultData(std::string_view localeId) {
  return localeId == "sv_SE" || localeId == "fr_FR" || localeId == "es_ES" || localeId == "de_DE";
}

// Asks the animation player of the character art on `character`, if it has one, to play `clip`.
void playAnimation(GameObject& character, std::string_view clip) {
  // The first behaviour that has the handler gets the clip and the search ends; if none has it,
  // nothing is played.
  for (Behaviour* behaviour : behavioursUnder(character))
    if (const Behaviour::Handler* play = behaviour->handler("playAnimation")) {
      (*play)(std::string(clip));
      return;
    }
}

}  // namespace

void spellingLists::resetAppState() {
  for (int level = 0; level < kProvidedLevelCount; ++level) {
    wordsOf(level).clear();
    correctWordsOf(level).clear();
  }
  // The flags must fall together with the words: a level still marked loaded would skip parsing on
  // the next tap and be published with no words.
  markAllLevelsNotLoaded();
  levelsLocale.clear();
  currentProvidedSpellingList.clear();
  currentProvidedSpellingListImageNames.clear();
  currentCorrectProvidedWords.clear();
  currentCorrectProvidedWordsString.clear();
  grade.clear();
  bestGameTimes.clear();
}

ParsedLevel& spellingLists::wordsOf(int level) {
  // The order of the pointers is the level number, 0 for preschool up to 6. A level outside that
  // range makes at() throw; a negative one does too, because the cast turns it into a huge index.
  static const std::array<ParsedLevel*, kProvidedLevelCount> words{
      &preschoolWords, &grade1Words, &grade2Words, &grade3Words,
      &grade4Words,    &grade5Words, &grade6Words};
  return *words.at(static_cast<std::size_t>(level));
}

bool& spellingLists::loadedFlag(int level) {
  static const std::array<bool*, kProvidedLevelCount> flags{
      &preschoolLoaded, &grade1Loaded, &grade2Loaded, &grade3Loaded,
      &grade4Loaded,    &grade5Loaded, &grade6Loaded};
  return *flags.at(static_cast<std::size_t>(level));
}

std::vector<std::string>& spellingLists::correctWordsOf(int level) {
  static const std::array<std::vector<std::string>*, kProvidedLevelCount> correct{
      &correctProvidedWordsPreschool, &correctProvidedWordsGrade1, &correctProvidedWordsGrade2,
      &correctProvidedWordsGrade3,    &correctProvidedWordsGrade4, &correctProvidedWordsGrade5,
      &correctProvidedWordsGrade6};
  return *correct.at(static_cast<std::size_t>(level));
}

ParsedLevel spellingLists::parseLevelData(std::string_view text) {
  // Because fields split at every colon, a sentence that holds one is cut: "cat:Look: a cat" gives
  // three fields, with the sentence spread over fields 1 and 2.
  return splitLinesAndFields(text);
}

bool& spellingLists::selectedFlag(int level) {
  // These point at members of this instance, so the table is built on each call; a static table
  // would keep pointing into the first screen object after it was gone.
  bool* const flags[kProvidedLevelCount] = {&preschoolselected, &grade1Selected, &grade2Selected,
                                            &grade3Selected,    &grade4Selected, &grade5Selected,
                                            &grade6Selected};
  return *flags[level];
}

int& spellingLists::countField(int level) {
  // Preschool has no count member, so the table starts at grade 1: level 1 uses index 0 and level
  // 6 index 5. Level 0 must never be passed.
  int* const counts[kProvidedLevelCount - 1] = {&grade1count, &grade2count, &grade3count,
                                                &grade4count, &grade5count, &grade6count};
  return *counts[level - 1];
}

spellingLists::spellingLists() {
  handle("spellingListSelcted", &spellingLists::spellingListSelcted);
  handle("backClicked", &spellingLists::backClicked);
  handle("menuClicked", &spellingLists::menuClicked);
  handle("changeUser", &spellingLists::changeUser);
}

void spellingLists::start() {
  component<Text>("childName").setText(login::selectedChild);
  component<Text>("coinsText").setText(std::to_string(login::coinsCounter));
  object("muteImage").setActive(login::soundsAreMuted);
  object("loadingScreen").setActive(false);
  for (int level = 0; level < kProvidedLevelCount; ++level) showProgress(level);
}

void spellingLists::showProgress(int level) {
  const ArrayPrefs prefs(*services().prefs, *services().log);
  std::vector<std::string>& correct = correctWordsOf(level);
  // The reference makes this assignment write the level's static, which spellingListSelcted later
  // copies. The key is the child's name followed by the language and level suffix, so children and
  // languages keep separate progress.
  correct =
      prefs.getStringArray(login::selectedChild + providedProgressSuffix(login::localeVal, level));
  const int count = providedWordCount(login::localeVal, level);
  if (level != kPreschoolLevel) countField(level) = count;

  const float fraction = progressFraction(correct.size(), count);
  const int percent = progressPercent(fraction);
  const Localization& localization = *services().localization;
  const ProvidedLevel& row = providedLevels()[static_cast<std::size_t>(level)];
  component<Text>(objectName(level, "Percent"))
      .setText(providedLevelLabel(providedLevelName(localization, level), percent,
                                  localization.text("Scripts", "% Completed")));
  // The bar's right anchor is the fraction itself, so 0.25 ends it a quarter of the way across its
  // parent.
  object(objectName(level, "Bar")).rect().anchorMax = {fraction, 0.5f};

  GameObject& character = object(objectName(level, "Character"));
  // Visibility follows the percentage in the label, not the raw fraction, so the character stays
  // hidden as long as the label shows 0.
  character.setActive(percent >= 1);
  object(objectName(level, "Finished")).setActive(percent == 100);
  if (percent == 100) {
    character.rect().rotation.y = 180;
    playAnimation(character, row.finishedAnimation);
  }
}

void spellingLists::spellingListSelcted(GameObject& button) {
  const std::string& tag = button.tag();
  const int level = providedLevelIndex(tag);
  // A negative index means an unknown tag. Returning here leaves the current list, the flags and
  // the loading screen untouched.
  if (level < 0) {
    scene().reportError("a level button carries the tag \"" + tag + "\", not a level");
    return;
  }
  object("loadingScreen").setActive(true);
  services().analytics->logEvent("select_content", {{"content", "gradeselected" + tag}});
  grade = tag;
  selectedFlag(level) = true;
  // If levels were read in "sv_SE" and the locale is now "de_DE", all flags drop, but just the
  // tapped level is parsed now; the others wait for their own tap. On the first tap the stored
  // locale is empty, so this branch runs too and changes no flag.
  if (levelsLocale != login::localeVal) {
    markAllLevelsNotLoaded();  // read in another language
    levelsLocale = login::localeVal;
  }
  if (!loadedFlag(level)) parseLevel(level);

  spellingLists::bestGameTimes =
      storedBestTimes(ArrayPrefs(*services().prefs, *services().log),
                      login::selectedChild + "bestGameTimes" + tag, kBestGameTimesSize);
  // These are copies, so words added to the current list do not show up in the per-level statics;
  // start() refills those from preferences when the screen opens again.
  currentCorrectProvidedWords = correctWordsOf(level);
  currentCorrectProvidedWordsString = providedProgressSuffix(login::localeVal, level);
  currentProvidedSpellingList = wordsOf(level);
}

void spellingLists::parseLevel(int level) {
  const Localization& localization = *services().localization;
  if (level == kPreschoolLevel && picturesNamedByDefaultData(login::localeVal))
    currentProvidedSpellingListImageNames = readDefaultPreschoolData();
  const std::string_view entry = providedLevels()[static_cast<std::size_t>(level)].dataEntry;
  // Missing data is logged and the level ends up empty. The clear matters after a language change,
  // when the old language's words would otherwise still be there.
  if (auto text = localization.asset(entry)) {
    wordsOf(level) = parseLevelData(*text);
  } else {
    services().log->error("The word data \"" + std::string(entry) + "\" of " +
                          localization.localeId() + " is missing: the level has no words");
    wordsOf(level).clear();
  }
  // Set after a failed read as well: update() waits for this flag, and without it the loading
  // screen would stay up. It also means missing data is not looked up again on later taps in the
  // same language.
  loadedFlag(level) = true;
}

ParsedLevel spellingLists::readDefaultPreschoolData() const {
  const auto file = services().assetFolder / kDefaultPreschoolData;
  // Binary mode hands the bytes to the parser unchanged, with no line-end translation by the
  // platform.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    services().log->error("The default preschool data " + file.string() +
                          " is missing: preschool pictures have no names");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseLevelData(text.str());
}

void spellingLists::update() {
  // Preschool first, then the grades from the top; only one level is chosen at a time.
  constexpr int kOrder[kProvidedLevelCount] = {0, 6, 5, 4, 3, 2, 1};
  for (int level : kOrder) {
    // Both flags are needed: the tap raises the first, and the second says the words are in place.
    if (!selectedFlag(level) || !loadedFlag(level)) continue;
    // Lowered before the scene change so that a further frame on this screen does not request the
    // scene again.
    selectedFlag(level) = false;
    scene().loadScene("testOrPractice");
    return;
  }
}

void spellingLists::backClicked() {
  scene().loadScene("choice");
}

void spellingLists::menuClicked() {
  login::playingAGame = false;
  scene().loadScene("choice");
}

void spellingLists::changeUser() {
  // The child's name starts the preference keys used here, so it is emptied before the login scene
  // lets another child be picked.
  login::selectedChild.clear();
  scene().loadScene("login");
}

}  // namespace quillby
