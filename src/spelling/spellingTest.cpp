#include "spelling/spellingTest.hpp"

#include "core/avatarStage.hpp"

#include <algorithm>
#include <filesystem>

#include "core/ChallengePost.hpp"
#include "core/Counters.hpp"
#include "core/OutwardLinks.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Slider.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Locales.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/speech/DeviceVoice.hpp"
#include "platform/text/Letters.hpp"
#include "platform/text/Utf16.hpp"
#include "spelling/AnswerRule.hpp"
#include "spelling/VoiceChoice.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/gameSelected.hpp"

namespace quillby {
namespace {

constexpr std::size_t kMostGameLetters = 12;
const std::string kSynth = "synth";
const std::string kNotSetYet = "notsetyet";

}  // namespace

void spellingTest::resetAppState() {
  word.clear();
  currentList.clear();
  currentSentence.clear();
  currentListImageNames.clear();
  correctWords.clear();
  currentCustomSpellingListWords.clear();
  wordSearchWordsCounter = 0;
  currentvoicestring = kNotSetYet;
  slowSpeakOn = speakingWord = false;
  wordsearchwidth = wordsearchheight = 0;
  arrayOfcorrectButtonsSoFar.clear();
  crosswordCounter = 0;
  crossWordWords.clear();
  acrossWords.clear();
  downWords.clear();
  cloudVoiceAbsenceLogged_ = false;
}

spellingTest::spellingTest() {
  handle("getDefinition", &spellingTest::getDefinition);
  for (const auto& [name, handler] :
       {std::pair{"showHint", &spellingTest::showHint},
        std::pair{"skipWord", &spellingTest::skipWord},
        std::pair{"acrossClicked", &spellingTest::acrossClicked},
        std::pair{"downClicked", &spellingTest::downClicked},
        std::pair{"backspaceClicked", &spellingTest::backspaceClicked}})
    handle(name, handler);
  handle("startTestClicked", &spellingTest::startTestClicked);
  handle("CheckSpelling", &spellingTest::CheckSpelling);
  handle("NextWordClicked", &spellingTest::NextWordClicked);
  handle("PlayWord", &spellingTest::PlayWord);
  handle("PlaySentence", &spellingTest::PlaySentence);
  handle("backToSpellingLists", &spellingTest::backToSpellingLists);
  handle("closeAlert", &spellingTest::closeAlert);
  handle("menuClicked", &spellingTest::menuClicked);
  handle("changeUser", &spellingTest::changeUser);
  handle("gotoAvatarStore", &spellingTest::gotoAvatarStore);
  handle("gotoResults", &spellingTest::gotoResults);
  handle("viewResults", &spellingTest::viewResults);
  handle("addCustomList", &spellingTest::addCustomList);
  handle("closeFinisAlert", &spellingTest::closeFinisAlert);
  handle("goToLink", &spellingTest::goToLink);
  handle("keyboardInfo", &spellingTest::keyboardInfo);
  handle("closekeyboardInfo", &spellingTest::closekeyboardInfo);
  handle("openkeyboard", &spellingTest::openkeyboard);
  handle("rateAppclicked", &spellingTest::rateAppclicked);
  handle("OnMuteSwitchChanged", &spellingTest::OnMuteSwitchChanged);
  handle("adjustSpeakingRate", &spellingTest::adjustSpeakingRate);
  handle("changeVoice", &spellingTest::changeVoice);
  handle("exitVoice", &spellingTest::exitVoice);
  handle("setSynthVoice", &spellingTest::setSynthVoice);
  handle("TestTheVoice", &spellingTest::TestTheVoice);
  handle("previousVoice", &spellingTest::previousVoice);
  handle("nextVoice", &spellingTest::nextVoice);
  handle("VoiceSelectedDropdownOnChangedHandler",
         &spellingTest::VoiceSelectedDropdownOnChangedHandler);
  registerGameHandlers();
  for (const VoiceLanguage& language : voiceLanguages())
    registerHandler(std::string(language.handler), [this, &language](const HandlerArgument&) {
      selectVoiceLanguage(language.handler);
    });
}

// --- Small helpers -------------------------------------------------------------------------------

std::string spellingTest::scripts(const std::string& key) const {
  return services().localization->text("Scripts", key);
}

void spellingTest::setText(const std::string& name, const std::string& text) {
  component<Text>(name).setText(text);
}

void spellingTest::show(const std::string& name, bool shown) {
  object(name).setActive(shown);
}

void spellingTest::focusWordInput() {
  if (wordInput_ != nullptr && object("wordInput").activeInHierarchy()) wordInput_->activate();
}

spellingTest::Activity spellingTest::activity() const {
  if (login::playingAGame && testOrPractice::gameNumber != gameSelected::kPlainTest)
    return Activity::Game;
  if (choice::testSelected == "challenge") return Activity::Challenge;
  if (choice::testSelected == "custom") return Activity::CustomTest;
  return Activity::ProvidedTest;
}

bool spellingTest::inGridGame() const {
  return activity() == Activity::Game &&
         (testOrPractice::gameNumber == 1 || testOrPractice::gameNumber == 4);
}

bool spellingTest::avatarHidden() const {
  return inGridGame() || (activity() == Activity::Game && testOrPractice::gameNumber == 5);
}

bool spellingTest::preschoolLevel() const {
  return spellingLists::currentCorrectProvidedWordsString.find("Preschool") != std::string::npos;
}

void spellingTest::playEffect(const std::string& source) {
  if (login::soundsAreMuted) return;
  component<AudioSource>(source).play();
}

// The preset character is built by the avatar loader on the avatar holder; its animations go
// through the loader's own handler, when the loader is on this screen.
void spellingTest::playCharacter(const std::string& animation) {
  if (avatarHidden()) return;
  if (Behaviour* avatar = scene().behaviourOfType("avatarButton"))
    if (const auto* change = avatar->handler("changeAction")) (*change)(animation);
}

void spellingTest::petReacts(PetReaction reaction) {
  if (avatarStage* stage = avatarStage::in(scene())) stage->petReacts(reaction);
}

// --- Set-up --------------------------------------------------------------------------------------

void spellingTest::start() {
  const Services& platform = services();
  wordInput_ = &component<InputField>("wordInput");
  cloudVoice_ = CloudVoice::fromSettings(*platform.http, *platform.log, *platform.settings);
  if (!cloudVoice_->configured() && !cloudVoiceAbsenceLogged_) {
    platform.log->info("No cloud voice key is set (setting \"ttsKey\"): the device voice speaks");
    cloudVoiceAbsenceLogged_ = true;
  }

  // The music volume slider shows the saved level; moving it saves the new one.
  component<Slider>("volume").setValueWithoutNotify(platform.prefs->getFloat("musicVol", 0));

  currentLanguage = platform.prefs->getString("currentLanguage", "");
  currentvoicestring = platform.prefs->getString("currentVoice", kNotSetYet);
  platform.analytics->logEvent("select_content", {{"languageSet", login::languageSet}});
  const Locale* locale = LocaleTable::find(login::localeVal);
  platform.voice->initialise(locale ? locale->voiceTag : "en-US");

  if (activity() != Activity::Game) testOrPractice::gameNumber = gameSelected::kPlainTest;
  // The avatar stage (the avatar and the pet sitting beside it) dresses the avatar while shown.
  show("avatarButton", !avatarHidden());

  show("changeVoiceButton", online());
  show("internetAccess", !online());
  explainVoiceNotice();
  stringRefTime = scripts("Time");
  correctWords.clear();
  arrayOfcorrectButtonsSoFar.clear();
  for (std::size_t i = 0; i < alphabet.size(); ++i)
    alphabet[i] = std::string(1, static_cast<char>('a' + i));
  if (activity() == Activity::Game) setUpGameStart();

  show("muteImage", login::soundsAreMuted);
  setText("coins", std::to_string(login::coinsCounter));
  setText("currentUser", login::selectedChild);
  wordCount = 0;
  chooseVoiceAtStart();
}

void spellingTest::onDestroy() {
  stopAllRoutines();
}

// The games' first words. Each game's own steps build on this state; the grid games build their
// grid before their start button shows.
void spellingTest::setUpGameStart() {
  const int game = testOrPractice::gameNumber;
  showGameInstructions();
  if (game == 1 || game == 4) {
    beginGridGame();
    return;
  }
  show("startGame", true);
  show("playword", false);
  show("playSentenceButton", false);
  show("startTest", false);
  if (game == 0) show("wordImage", false);
  currentTime = 0;
  if (!spellingLists::currentCorrectProvidedWordsString.empty()) {
    currentList.assign(10, "");
    currentSentence.assign(10, "");
    const auto index = drawProvidedWord(true, game == 0 ? kMostGameLetters : 0);
    if (index) {
      takeProvidedEntry(*index, "wordImage");
      return;
    }
    services().log->error("The level has no word for the game");
    scene().loadScene("spellingLists");
    return;
  }
  const CustomListStore store(*services().prefs, *services().log, services().dataFolder);
  const auto record = store.record(login::selectedChild, customSpellingLists::selectedList);
  const auto order = drawCustomOrder(
      record, store.sentences(login::selectedChild, customSpellingLists::selectedList),
      *services().random);
  currentList = order.list;
  currentSentence = order.sentences;
  if (currentList.size() < 2) {
    // The games menu lets no list without words through; a list changed since has none to play.
    services().log->error("The custom list \"" + customSpellingLists::selectedList +
                          "\" has no words for the game");
    scene().loadScene("customSpellingLists");
    return;
  }
  setCurrentWord(currentList.front());
  sentence = currentSentence.front();
}

// --- Word draws ----------------------------------------------------------------------------------

void spellingTest::startTestClicked() {
  if (testStarted) return;
  submitListener_ =
      wordInput_->onSubmit.addListener([this](const std::string&) { CheckSpelling(); });
  show("keyboardInfoButton", true);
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
                     if (!allowRight && contains(correct, candidate)) return false;
                     if (maxLetters > 0 && lettersOf(candidate).size() > maxLetters) return false;
                     return !contains(currentList, candidate);
                   });
}

void spellingTest::showPreschoolPicture(std::size_t index, const std::string& target) {
  std::string picture = wordOf(spellingLists::currentProvidedSpellingList[index]);
  static const std::vector<std::string> kPictureNamedLocales{"sv_SE", "fr_FR", "es_ES", "de_DE"};
  const auto& names = spellingLists::currentProvidedSpellingListImageNames;
  if (contains(kPictureNamedLocales, login::localeVal))
    picture = index < names.size() ? wordOf(names[index]) : std::string();
  showPicture(picture, target);
}

void spellingTest::showPicture(const std::string& name, const std::string& target) {
  const std::string asset = "pictures/" + name + ".svg";
  const bool found = !name.empty() && std::filesystem::exists(services().assetFolder / asset);
  component<Image>(target).sprite = found ? asset : std::string();
}

void spellingTest::takeProvidedEntry(std::size_t index, const std::string& pictureTarget) {
  const auto& entry = spellingLists::currentProvidedSpellingList[index];
  setCurrentWord(wordOf(entry));
  if (wordCount < static_cast<int>(currentList.size())) currentList[wordCount] = word;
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
  charWord = lettersOf(word);
}

void spellingTest::drawProvidedTest() {
  const auto& level = spellingLists::currentProvidedSpellingList;
  const auto& correct = spellingLists::currentCorrectProvidedWords;
  services().analytics->logEvent("select_content", {{"content", "testingprovided"}});
  wordsLeft = static_cast<int>(wordsNotYetRight(level, correct));
  const std::size_t length = providedTestLength(level, correct);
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
    currentTempSentence.insert(currentTempSentence.begin(), "");
  }
  const CustomOrder order =
      drawCustomOrder(currentCustomSpellingListWords, lines, *services().random);
  currentList = order.list;
  currentSentence = order.sentences;
  currentCustomSpellingListWords.clear();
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
  choice::challengeLevel = services().prefs->getInt(login::selectedChild + "challengelevel", 0);
  const Clock& clock = *services().clock;
  // The year is taken with each day, so the two always name the same date.
  int year = 0;
  const ChallengeWords drawn =
      drawChallengeWords(login::definitionWords, choice::challengeLevel, [&] {
        const TimePoint now = clock.now();
        year = utcYear(now);
        return utcDayOfYear(now);
      });
  const TimePoint now = clock.now();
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
  setCurrentWord(currentList[static_cast<std::size_t>(wordCount)]);
  if (now == Activity::Challenge || now == Activity::CustomTest || now == Activity::Game)
    sentence = currentSentence[static_cast<std::size_t>(wordCount)];
}

void spellingTest::NextWordClicked() {
  if (wordCount + 1 >= static_cast<int>(currentList.size())) return;
  playCharacter("TK_idle3");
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
  component<Button>("playword").click();
  if (typed)
    wordInput_->setTextWithoutNotify("");
  else
    nextGameWord();
}

// --- Answers -------------------------------------------------------------------------------------

void spellingTest::CheckSpelling() {
  if (!testStarted || activity() == Activity::Game) return;
  const std::string typed = wordInput_->text();
  show("nextword", true);
  if (answerIsRight(typed, word))
    judgeRight();
  else
    judgeWrong(typed);
  show("wordInput", false);
  show("resultImage", true);

  const auto asked = static_cast<int>(currentList.size());
  switch (activity()) {
    case Activity::ProvidedTest:
      if (asked == wordCount + 1 ||
          wordsNotYetRight(spellingLists::currentProvidedSpellingList,
                           spellingLists::currentCorrectProvidedWords) == 0)
        endProvidedTest();
      break;
    case Activity::CustomTest:
      if (asked == wordCount + 2) endCustomTest();
      break;
    case Activity::Challenge:
      if (asked == wordCount + 1) endChallenge();
      break;
    case Activity::Game:
      break;
  }
  wordInput_->setTextWithoutNotify("");
}

void spellingTest::judgeRight() {
  setText("correctSpelling", "");
  component<Image>("resultImage").sprite = "art/spelling/correct.svg";
  ++correctCounter;
  if (activity() == Activity::ProvidedTest)
    addProgressWord(spellingLists::currentCorrectProvidedWords, word);
  if (activity() == Activity::CustomTest &&
      addProgressWord(customSpellingLists::correctCustomWordscurrentList, word))
    saveCustomProgress();
  playEffect("correctAudio");
  playCharacter("TK_clap");
  petReacts(PetReaction::Cheer);
}

void spellingTest::judgeWrong(const std::string& typed) {
  if (activity() == Activity::CustomTest &&
      removeProgressWord(customSpellingLists::correctCustomWordscurrentList, word))
    saveCustomProgress();
  component<Image>("resultImage").sprite = "art/spelling/incorrect.svg";
  const RunTexts texts{scripts("Your Spelling was "), scripts("Correct Spelling is "), {}, {}, {}};
  setText("correctSpelling", wrongAnswerText(texts, typed, word));
  show("results", true);
  playEffect("incorrectAudio");
  petReacts(PetReaction::Fidget);
  playCharacter("TK_idlesad");
}

void spellingTest::finishRun(const std::string& score) {
  show("nextword", false);
  show("resultImage", false);  // the score stands where the last answer's tick or cross was
  show("testresults", true);
  setText("testResult", score);
  show("playword", false);
  show("playSentenceButton", false);
  testStarted = false;
  show("seeResults", true);
  show("keyboardInfoButton", false);
  wordInput_->onSubmit.removeListener(submitListener_);
  show("wordInput", false);
}

// The run's progress and the coins of full marks land together.
void spellingTest::endProvidedTest() {
  services().prefs->transaction([&] {
    saveProvidedProgress();
    ++wordCount;
    const RunTexts texts{{}, {}, scripts("Your score was "), scripts(" out of "), {}};
    show("wordImage", false);
    finishRun(scoreText(texts, correctCounter, wordCount));
    if (correctCounter != wordCount) return;
    coinsWon(kFullMarksCoins, "TK_idlehappy");
    show("resultImage", false);
    if (wordsNotYetRight(spellingLists::currentProvidedSpellingList,
                         spellingLists::currentCorrectProvidedWords) != 0)
      return;
    show("finishedListalert", true);
    const bool english = login::languageSet == "English";
    show("congratulationsDancing", english);
    show("congratulations", !english);
    if (!english) show("linkButton", false);
  });
}

void spellingTest::endCustomTest() {
  services().prefs->transaction([&] {
    ++wordCount;
    const RunTexts texts{{}, {}, scripts("Your score was "), scripts(" out of "), {}};
    finishRun(scoreText(texts, correctCounter, wordCount));
    saveCustomProgress();
    if (correctCounter != wordCount) return;
    coinsWon(kFullMarksCoins, "TK_idlehappy");
    show("resultImage", false);
  });
}

// The day played, the week's total and the coins of full marks land together.
void spellingTest::endChallenge() {
  services().prefs->transaction([&] {
    gameStarted = false;
    ++wordCount;
    // Posted first, so the time shown is the time posted.
    postChallengeResult();
    const RunTexts texts{
        {}, {}, scripts("Your score was "), scripts(" out of "), scripts("Your time was")};
    finishRun(challengeScoreText(texts, correctCounter, wordCount, currentTime));
    if (correctCounter == wordCount) {
      coinsWon(kFullMarksCoins, "TK_idlehappy");
      show("resultImage", false);
    }
    // No progress key is written for the challenge.
  });
}

void spellingTest::postChallengeResult() {
  currentTime = cappedChallengeSeconds(currentTime);
  postChallenge(services(), ChallengeKind::Spelling, correctCounter, currentTime);
}

void spellingTest::coinsWon(int amount, const std::string& animation) {
  playEffect("woosh");
  payCoins(amount);
  show("goldStar", true);
  playCharacter(animation);
}

void spellingTest::payCoins(int amount) {
  login::coinsCounter = addToCount(login::coinsCounter, amount);
  services().prefs->setInt(login::selectedChild + "coins", login::coinsCounter);
  setText("coins", std::to_string(login::coinsCounter));
}

void spellingTest::saveProvidedProgress() {
  if (spellingLists::currentCorrectProvidedWordsString.empty()) return;
  ArrayPrefs(*services().prefs, *services().log)
      .setStringArray(login::selectedChild + spellingLists::currentCorrectProvidedWordsString,
                      spellingLists::currentCorrectProvidedWords);
}

void spellingTest::saveCustomProgress() {
  CustomListStore(*services().prefs, *services().log, services().dataFolder)
      .saveCorrectWords(login::selectedChild, customSpellingLists::selectedList,
                        customSpellingLists::correctCustomWordscurrentList);
}

// --- Frame ---------------------------------------------------------------------------------------

void spellingTest::update() {
  updateGridGame();
  updateVoiceButtons();
  if (!online() && object("selectVoice").activeSelf()) {
    setText("selectionText", scripts("You require internet access to change voice"));
    for (const char* part : {"languageCodesDropdown", "voicesDropdown", "testButton",
                             "selectVoiceText", "previousVoice", "nextVoice"})
      show(std::string("") + part, false);
    voiceLoaded = false;
  }
  updateClock();
  updateBalloons();
}

void spellingTest::updateVoiceButtons() {
  explainVoiceNotice();
  // The voice and definition buttons go together, and the notice of no cloud voice in their stead.
  const auto set = [this](bool notice, bool buttons) {
    show("internetAccess", notice);
    show("changeVoiceButton", buttons);
    show("playDefinitionButton", buttons);
  };
  if (!online() || !voiceLoaded) {
    set(true, false);
    return;
  }
  if (inGridGame() && object("seeResults").activeSelf()) set(false, false);
  if (gameStarted || testStarted) {
    const bool buttons = !(activity() == Activity::Game && testOrPractice::gameNumber == 5);
    set(false, buttons);
  } else {
    set(false, false);
  }
  // On the word grid the buttons stand beside the grid while it is played.
  if (inGridGame() && wordsearchStarted) set(false, object("exitWordSearch").activeSelf());
}

void spellingTest::updateClock() {
  const Activity now = activity();
  const bool provided = !spellingLists::currentCorrectProvidedWordsString.empty();
  bool running = false;
  if (now == Activity::Challenge || (now == Activity::Game && provided))
    running = gameStarted && wordCount <= 9;
  else if (now == Activity::Game)
    running = gameStarted && wordCount < static_cast<int>(currentList.size());
  if (!running) return;
  timeCounter += scene().deltaTime();
  currentTime = static_cast<int>(timeCounter);
  setText(inGridGame() ? "timerText" : "currentUser",
          stringRefTime + " " + std::to_string(currentTime));
}

// --- Navigation ----------------------------------------------------------------------------------

void spellingTest::backToSpellingLists() {
  gameSelected::preschoolSelected = gameSelected::grade1Selected = false;
  gameSelected::grade2Selected = false;
  if (activity() == Activity::Game) login::playingAGame = false;
  if (choice::testSelected == "provided")
    scene().loadScene("spellingLists");
  else if (choice::testSelected == "custom")
    scene().loadScene("customSpellingLists");
  else if (choice::testSelected == "challenge")
    scene().loadScene("choice");
}

void spellingTest::closeAlert() {
  if (choice::testSelected == "provided")
    scene().loadScene("spellingLists");
  else if (choice::testSelected == "custom")
    scene().loadScene("customSpellingLists");
}

void spellingTest::menuClicked() {
  login::playingAGame = false;
  scene().loadScene("login");
}

void spellingTest::changeUser() {
  login::playingAGame = false;
  login::selectedChild.clear();
  scene().loadScene("login");
}

void spellingTest::gotoAvatarStore() {
  login::previousScene = scene().name();
  scene().loadScene("avatarStore");
}

void spellingTest::gotoResults() {
  scene().loadScene("results");
}

void spellingTest::viewResults() {
  gameSelected::preschoolSelected = gameSelected::grade1Selected = false;
  gameSelected::grade2Selected = false;
  scene().loadScene("results");
}

void spellingTest::addCustomList() {
  choice::testSelected = "custom";
  scene().loadScene("customSpellingLists");
}

void spellingTest::closeFinisAlert() {
  show("finishedListalert", false);
}

void spellingTest::goToLink() {
  services().device->openUrl(OutwardLinks(*services().settings).articlePage());
}

void spellingTest::keyboardInfo() {
  setText("keyboardlanguagetext",
          services().localization->text("UI", "keyboardlanguagealertandroid"));
  setText("keyboardsettingstext", scripts("keyboardsettings"));
  show("keyboardInfoAlert", true);
}

void spellingTest::closekeyboardInfo() {
  show("keyboardInfoAlert", false);
  focusWordInput();
}

void spellingTest::openkeyboard(GameObject& field) {
  if (auto* input = field.get<InputField>()) input->activate();
}

void spellingTest::rateAppclicked() {
  services().device->requestReview();
}

void spellingTest::OnMuteSwitchChanged(int state) {
  show("deviceMuted", state != 0);
}

}  // namespace quillby
