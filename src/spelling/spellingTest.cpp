/*
 * Sets up the spelling screen for a game, the daily challenge or a plain test, and keeps its voice
 * buttons and clock current on each frame. What is being played is worked out by activity() from
 * static fields set on other screens, and most choices here follow from its answer. On start the
 * saved settings are read, a game's first word is prepared, and the choice of voice is left to a
 * routine that waits for the reachability answer. From then on update() drives the grid games, the
 * voice notice, the clock and the balloons.
 */
#include "spelling/spellingTest.hpp"

#include "core/avatarStage.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/ReachabilityWait.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Slider.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Locales.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/speech/DeviceVoice.hpp"
#include "spelling/VoiceChoice.hpp"
#include "spelling/WordDraws.hpp"
#include "spelling/gameSelected.hpp"

namespace quillby {
namespace {

// The word length limit setUpGameStart gives for fill in the blanks; the other games that draw a
// provided word there pass 0 instead.
constexpr std::size_t kMostGameLetters = 12;
// Stands for a voice not yet chosen. It is both the reset value of currentvoicestring and the
// default when the "currentVoice" preference is missing, so both cases read alike.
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
  // Lets start() log the missing cloud voice key once more after a reset.
  cloudVoiceAbsenceLogged_ = false;
}

spellingTest::spellingTest() {
  handle("getDefinition", &spellingTest::getDefinition);
  // The braced list needs pairs of one type, so a handler with a different signature cannot join
  // this loop and needs its own handle() call.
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
  // The lambda keeps a reference to the language, not a copy. It points at the element behind the
  // span, which must therefore live as long as the handlers do.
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
  // The pointer is null until start() has looked the field up, and a hidden field is not
  // activated.
  if (wordInput_ != nullptr && object("wordInput").activeInHierarchy()) wordInput_->activate();
}

spellingTest::Activity spellingTest::activity() const {
  // Tested first, so a game on a custom list is a Game and not a CustomTest. With gameNumber at
  // kPlainTest (10) the flag alone does not make a game, and testSelected decides.
  if (login::playingAGame && testOrPractice::gameNumber != gameSelected::kPlainTest)
    return Activity::Game;
  if (choice::testSelected == "challenge") return Activity::Challenge;
  if (choice::testSelected == "custom") return Activity::CustomTest;
  // Any value of testSelected other than "challenge" or "custom" ends here.
  return Activity::ProvidedTest;
}

// Games 1 and 4 are word search and crossword, the two played on a letter grid.
bool spellingTest::inGridGame() const {
  return activity() == Activity::Game &&
         (testOrPractice::gameNumber == 1 || testOrPractice::gameNumber == 4);
}

bool spellingTest::avatarHidden() const {
  // The avatar is hidden in three games: word search, crossword and pop the balloons (5).
  return inGridGame() || (activity() == Activity::Game && testOrPractice::gameNumber == 5);
}

bool spellingTest::preschoolLevel() const {
  // A case-sensitive search, so "Preschool" may stand anywhere in the string; an empty string
  // gives false.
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
  // Without a loader on the scene, or without its "changeAction" handler, the animation is skipped
  // silently.
  if (Behaviour* avatar = scene().behaviourOfType("avatarButton"))
    if (const auto* change = avatar->handler("changeAction")) (*change)(animation);
}

void spellingTest::petReacts(PetReaction reaction) {
  // Does nothing on a scene without an avatar stage.
  if (avatarStage* stage = avatarStage::in(scene())) stage->petReacts(reaction);
}

// --- Set-up --------------------------------------------------------------------------------------

void spellingTest::start() {
  const Services& platform = services();
  wordInput_ = &component<InputField>("wordInput");
  cloudVoice_ = CloudVoice::fromSettings(*platform.http, *platform.log, *platform.settings);
  // The flag keeps this notice from being logged on each start; resetAppState() clears it.
  if (!cloudVoice_->configured() && !cloudVoiceAbsenceLogged_) {
    platform.log->info("No cloud voice key is set (setting \"ttsKey\"): the device voice speaks");
    cloudVoiceAbsenceLogged_ = true;
  }

  // The music volume slider shows the saved level; moving it saves the new one.
  component<Slider>("volume").setValueWithoutNotify(platform.prefs->getFloat("musicVol", 0));

  currentLanguage = platform.prefs->getString("currentLanguage", "");
  currentvoicestring = platform.prefs->getString("currentVoice", kNotSetYet);
  platform.analytics->logEvent("select_content", {{"languageSet", login::languageSet}});
  // An interface language missing from the table gives null, and the device voice then starts in
  // US English.
  const Locale* locale = LocaleTable::find(login::localeVal);
  platform.voice->initialise(locale ? locale->voiceTag : "en-US");

  // Replaces a number left by an earlier game, so code that reads gameNumber alone does not take
  // this test for that game.
  if (activity() != Activity::Game) testOrPractice::gameNumber = gameSelected::kPlainTest;
  // The avatar stage (the avatar and the pet sitting beside it) dresses the avatar while shown.
  show("avatarButton", !avatarHidden());

  show("changeVoiceButton", online());
  show("internetAccess", !online());
  explainVoiceNotice();
  stringRefTime = scripts("Time");
  correctWords.clear();
  arrayOfcorrectButtonsSoFar.clear();
  // Entry 0 becomes "a", entry 1 "b" and so on.
  for (std::size_t i = 0; i < alphabet.size(); ++i)
    alphabet[i] = std::string(1, static_cast<char>('a' + i));
  if (activity() == Activity::Game) setUpGameStart();

  show("muteImage", login::soundsAreMuted);
  setText("coins", std::to_string(login::coinsCounter));
  setText("currentUser", login::selectedChild);
  wordCount = 0;
  // Before the first answer on whether the internet can be reached, choosing would settle on the
  // device voice for the whole test: the choice waits for it.
  startRoutine(onceReachabilityAnswered(*services().reachability, awaitingReachability_,
                                        [this] { chooseVoiceAtStart(); }));
}

void spellingTest::onDestroy() {
  // The waiting routine holds this object and a reference to its awaitingReachability_, so it must
  // not run on after the object is gone.
  stopAllRoutines();
}

// The games' first words. Each game's own steps build on this state; the grid games build their
// grid before their start button shows.
void spellingTest::setUpGameStart() {
  const int game = testOrPractice::gameNumber;
  showGameInstructions();
  // The grid games leave here: the start button, the first word and the word list below are not
  // set for them by this method.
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
  // A non-empty string marks a provided level, and updateClock() makes the same test. It must be
  // empty for a custom list to be played.
  if (!spellingLists::currentCorrectProvidedWordsString.empty()) {
    // Ten slots for the ten words of a provided game, matching the clock, which runs while
    // wordCount is 0 to 9.
    currentList.assign(10, "");
    currentSentence.assign(10, "");
    const auto index = drawProvidedWord(true, game == 0 ? kMostGameLetters : 0);
    // No index means the level offered no word to draw, so the screen goes back to the lists.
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
  // Called without maxWords, so there is one slot per record element and the last stays empty: a
  // name and four words give five slots, four of them filled.
  const auto order = drawCustomOrder(
      record, store.sentences(login::selectedChild, customSpellingLists::selectedList),
      *services().random);
  currentList = order.list;
  currentSentence = order.sentences;
  // A record holding just the name gives one empty slot, and an empty one gives none. A name and
  // one word give two slots, the least that can be played. The front() calls below depend on this
  // check.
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

// --- Frame ---------------------------------------------------------------------------------------

void spellingTest::update() {
  updateGridGame();
  updateVoiceButtons();
  // Runs on each frame while the voice panel is open without internet, so the controls are hidden
  // again if something else shows them.
  if (!online() && object("selectVoice").activeSelf()) {
    setText("selectionText", scripts("You require internet access to change voice"));
    for (const char* part : {"languageCodesDropdown", "voicesDropdown", "testButton",
                             "selectVoiceText", "previousVoice", "nextVoice"})
      show(std::string("") + part, false);
    // Even when the connection returns, updateVoiceButtons() keeps showing the notice until
    // voiceLoaded is set again.
    voiceLoaded = false;
  }
  updateClock();
  updateBalloons();
}

// Each set() call rewrites all three objects, so a later call in the same frame replaces an
// earlier one. The grid test at the end has to stay last, or the general rule for a started game
// would override it.
void spellingTest::updateVoiceButtons() {
  explainVoiceNotice();
  // The voice and definition buttons go together, and the notice of no cloud voice in their stead.
  const auto set = [this](bool notice, bool buttons) {
    show("internetAccess", notice);
    show("changeVoiceButton", buttons);
    show("playDefinitionButton", buttons);
  };
  // Returning early keeps the rules below from hiding the notice again.
  if (!online() || !voiceLoaded) {
    set(true, false);
    return;
  }
  if (inGridGame() && object("seeResults").activeSelf()) set(false, false);
  if (gameStarted || testStarted) {
    // Pop the balloons shows neither the buttons nor the notice while it is played.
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
  // Stays false for the plain provided and custom tests, which therefore show no running time.
  bool running = false;
  // The challenge and the provided games stop the clock when wordCount reaches 10. A custom game
  // stops it at the number of slots, so five slots keep it running for counts 0 to 4.
  if (now == Activity::Challenge || (now == Activity::Game && provided))
    running = gameStarted && wordCount <= 9;
  else if (now == Activity::Game)
    running = gameStarted && wordCount < static_cast<int>(currentList.size());
  if (!running) return;
  // The fractions are summed here and cut off just for display: 12.9 seconds show as 12. Cutting
  // each frame's short time to whole seconds would lose nearly all of it.
  timeCounter += scene().deltaTime();
  currentTime = static_cast<int>(timeCounter);
  // Outside the grid games the time is written over the child's name, which start() put into
  // "currentUser".
  setText(inGridGame() ? "timerText" : "currentUser",
          stringRefTime + " " + std::to_string(currentTime));
}

}  // namespace quillby
