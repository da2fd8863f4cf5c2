// The spelling test screen's word draws: the start of a typed test, the words of a provided
// level, a custom list and the daily challenge, and the next word of a run.

#include <filesystem>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/Letters.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {

// Draws the words of a test and moves through them. startTestClicked sets up the controls and
// calls the draw for the activity, which fills currentList and currentSentence; PlayWord then
// speaks the first word, and NextWordClicked raises wordCount for each further one. Custom tests
// and challenges have their full lists from the start, whereas a provided test starts with empty
// slots that takeProvidedEntry fills word by word. A draw that finds no words clears testStarted
// and loads an earlier screen, so the flag is checked again before anything is spoken.
void spellingTest::startTestClicked() {
  // A second click must not draw new words under a running test.
  if (testStarted) return;
  submitListener_ =
      wordInput_->onSubmit.addListener([this](const std::string&) { CheckSpelling(); });
  show("keyboardInfoButton", true);
  // Set before the draw, because a draw without words takes it back.
  testStarted = true;
  show("startTest", false);
  show("playword", true);
  show("playSentenceButton", true);
  show("wordInput", true);
  focusWordInput();
  switch (activity()) {
    case Activity::CustomTest:
      drawCustomTest();
      break;
    case Activity::Challenge:
      drawChallenge();
      break;
    default:
      drawProvidedTest();
      break;
  }
  if (testStarted) PlayWord();
}

std::optional<std::size_t> spellingTest::drawProvidedWord(bool allowRight, std::size_t maxLetters) {
  const auto& correct = spellingLists::currentCorrectProvidedWords;
  return drawEntry(spellingLists::currentProvidedSpellingList, *services().random,
                   [&](const std::string& candidate) {
                     // A typed test passes over words already answered right; a game may ask them
                     // again.
                     if (!allowRight && contains(correct, candidate)) return false;
                     // A limit of 0 means any length. The length is counted through lettersOf,
                     // since the size of the string would count bytes.
                     if (maxLetters > 0 && lettersOf(candidate).size() > maxLetters) return false;
                     // currentList holds the words drawn so far, which keeps a word from coming up
                     // twice in one run.
                     return !contains(currentList, candidate);
                   });
}

void spellingTest::showPreschoolPicture(std::size_t index, const std::string& target) {
  std::string picture = wordOf(spellingLists::currentProvidedSpellingList[index]);
  static const std::vector<std::string> kPictureNamedLocales{"sv_SE", "fr_FR", "es_ES", "de_DE"};
  // The image names run parallel to the level's entries, so one index serves both; an index past
  // their end gives no picture.
  const auto& names = spellingLists::currentProvidedSpellingListImageNames;
  if (contains(kPictureNamedLocales, login::localeVal))
    picture = index < names.size() ? wordOf(names[index]) : std::string();
  showPicture(picture, target);
}

void spellingTest::showPicture(const std::string& name, const std::string& target) {
  const std::string asset = "pictures/" + name + ".svg";
  const bool found = !name.empty() && std::filesystem::exists(services().assetFolder / asset);
  // Without a matching file the sprite is cleared, so the picture of the word before does not stay
  // on the screen.
  component<Image>(target).sprite = found ? asset : std::string();
}

void spellingTest::takeProvidedEntry(std::size_t index, const std::string& pictureTarget) {
  const auto& entry = spellingLists::currentProvidedSpellingList[index];
  setCurrentWord(wordOf(entry));
  // Later draws look in these slots for repeats, so the word has to be recorded as soon as it is
  // taken.
  if (wordCount < static_cast<int>(currentList.size())) currentList[wordCount] = word;
  // A preschool entry is shown with a picture in place of a sentence, so the sentence and its
  // button go away.
  if (preschoolLevel()) {
    showPreschoolPicture(index, pictureTarget);
    sentence.clear();
    show("playSentenceButton", false);
    show(pictureTarget, true);
  } else {
    sentence = fieldOf(entry, 1);
    if (wordCount == 0 && !currentSentence.empty()) currentSentence[0] = sentence;
  }
}

void spellingTest::setCurrentWord(const std::string& next) {
  word = next;
  // Rebuilt with the word, so that the letters belong to the new one.
  charWord = lettersOf(word);
}

void spellingTest::drawProvidedTest() {
  const auto& level = spellingLists::currentProvidedSpellingList;
  const auto& correct = spellingLists::currentCorrectProvidedWords;
  services().analytics->logEvent("select_content", {{"content", "testingprovided"}});
  wordsLeft = static_cast<int>(wordsNotYetRight(level, correct));
  const std::size_t length = providedTestLength(level, correct);
  // This fixes the length of the run, as NextWordClicked stops at the size of currentList.
  currentList.assign(length, "");
  currentSentence.assign(length, "");
  const auto index = length > 0 ? drawProvidedWord(false, 0) : std::nullopt;
  if (!index) {
    // Nothing is left to learn on this level (the list action screen should not have opened the
    // test): back to the levels rather than a test without words.
    services().log->error("The provided test has no word left to ask");
    testStarted = false;
    scene().loadScene("spellingLists");
    return;
  }
  takeProvidedEntry(*index, "wordImage");
}

void spellingTest::drawCustomTest() {
  services().analytics->logEvent("select_content", {{"content", "testingcustomLists"}});
  const CustomListStore store(*services().prefs, *services().log, services().dataFolder);
  const std::string& list = customSpellingLists::selectedList;
  currentCustomSpellingListWords = store.record(login::selectedChild, list);
  std::optional<std::vector<std::string>> lines;
  const auto file = store.sentencesFilePath(login::selectedChild, list);
  if (file && std::filesystem::exists(*file)) lines = store.sentences(login::selectedChild, list);
  if (lines) {
    currentTempSentence = *lines;
    // The empty line in front shifts the sentences by one: the first line of the file is at index
    // 1.
    currentTempSentence.insert(currentTempSentence.begin(), "");
  }
  // Words and sentences are ordered in one call, so that the same index finds both.
  const CustomOrder order =
      drawCustomOrder(currentCustomSpellingListWords, lines, *services().random);
  currentList = order.list;
  currentSentence = order.sentences;
  currentCustomSpellingListWords.clear();
  // A single entry is treated as no words too; the test needs at least two.
  if (currentList.size() < 2) {
    services().log->error("The custom list \"" + list + "\" has no words to ask");
    testStarted = false;
    scene().loadScene("customSpellingLists");
    return;
  }
  setCurrentWord(currentList[0]);
  sentence = currentSentence[0];
}

void spellingTest::drawChallenge() {
  services().analytics->logEvent("select_content", {{"content", "testingChallenge"}});
  gameStarted = true;
  // The level is stored per child, under the child's name followed by "challengelevel", and starts
  // at 0.
  choice::challengeLevel = services().prefs->getInt(login::selectedChild + "challengelevel", 0);
  const Clock& clock = *services().clock;
  // The year is taken with each day, so the two always name the same date.
  int year = 0;
  const ChallengeWords drawn =
      drawChallengeWords(login::definitionWords, choice::challengeLevel, [&] {
        // One reading serves both values. Two readings around midnight on 31 December could pair
        // day 365 with the following year.
        const TimePoint now = clock.now();
        year = utcYear(now);
        return utcDayOfYear(now);
      });
  const TimePoint now = clock.now();
  // Day 0 means that the draw settled on no day; day and year then both come from the fresh
  // reading above.
  login::dayOfYear = drawn.dayOfYear != 0 ? drawn.dayOfYear : utcDayOfYear(now);
  login::yearOfDay = drawn.dayOfYear != 0 ? year : utcYear(now);
  currentList = drawn.words;
  currentSentence = drawn.sentences;
  if (currentList.empty()) {
    services().log->error("The challenge found no words in the definitions list");
    testStarted = gameStarted = false;
    scene().loadScene("choice");
    return;
  }
  setCurrentWord(currentList[0]);
  sentence = currentSentence[0];
}

void spellingTest::takeNextWord() {
  const Activity now = activity();
  if (now == Activity::ProvidedTest ||
      (now == Activity::Game && !spellingLists::currentCorrectProvidedWordsString.empty())) {
    const auto index = drawProvidedWord(now == Activity::Game, 0);
    if (index) takeProvidedEntry(*index, now == Activity::Game ? "wordSearchImage" : "wordImage");
    return;
  }
  // The index is in range because NextWordClicked checks the size before it raises wordCount.
  setCurrentWord(currentList[static_cast<std::size_t>(wordCount)]);
  if (now == Activity::Challenge || now == Activity::CustomTest || now == Activity::Game)
    sentence = currentSentence[static_cast<std::size_t>(wordCount)];
}

void spellingTest::NextWordClicked() {
  // With 10 slots the last step goes from 8 to 9; at 9 the test is 10 >= 10 and the click does
  // nothing.
  if (wordCount + 1 >= static_cast<int>(currentList.size())) return;
  playCharacter("TK_idle3");
  // Raised before takeNextWord, which uses it as the slot of the new word.
  ++wordCount;
  const bool typed = activity() != Activity::Game;
  if (typed) {
    show("wordInput", true);
    focusWordInput();
  }
  takeNextWord();
  show("nextword", false);
  show("results", false);
  show("resultImage", false);
  // Clicked after takeNextWord, so that the play button works with the new word and not the one
  // before.
  component<Button>("playword").click();
  if (typed)
    wordInput_->setTextWithoutNotify("");
  else
    nextGameWord();
}

}  // namespace quillby
