/*
 * Builds a custom list from typed words and their recordings, or adds words to the list the editor
 * has selected. showStep() is the hub: typing leads to recording the word, then its sentence, then
 * back to typing, and each step decides which buttons show and which one Enter presses.
 * currentList holds the name at entry 0 and the words after it, and being empty is what makes the
 * next text a name. Recordings are written as each is stopped, but the list itself is stored only
 * by finishListButtonClicked(). The scan and sample choices leave for scenes of their own.
 */
#include "lists/recordingLists.hpp"

#include <algorithm>

#include "core/choice.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/GC_Vision_Example.hpp"
#include "lists/MicrophoneAccess.hpp"
#include "lists/ReachabilityWait.hpp"
#include "lists/customSpellingLists.hpp"
#include "lists/editLists.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/device/Permissions.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/PanelKeys.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/net/Reachability.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

constexpr std::string_view kCameraPermission = "android.permission.CAMERA";
constexpr std::string_view kScanScene = "GC_Vision_Example";
constexpr std::string_view kSampleScene = "sampleLists";

CustomListStore storeOf(const Services& services) {
  return CustomListStore(*services.prefs, *services.log, services.dataFolder);
}

void logChoice(const Services& services, const std::string& content) {
  services.analytics->logEvent("select_content", {{"content", content}});
}

}  // namespace

recordingLists::recordingLists() {
  handle("manualClicked", &recordingLists::manualClicked);
  handle("scanClicked", &recordingLists::scanClicked);
  handle("addSampleList", &recordingLists::addSampleList);
  handle("closeAlert", &recordingLists::closeAlert);
  handle("closeNoCamera", &recordingLists::closeNoCamera);
  handle("doneClicked", &recordingLists::doneClicked);
  handle("recordWordClicked", &recordingLists::recordWordClicked);
  handle("stoprecordWordClicked", &recordingLists::stoprecordWordClicked);
  handle("recordSentenceClicked", &recordingLists::recordSentenceClicked);
  handle("stoprecordSentenceClicked", &recordingLists::stoprecordSentenceClicked);
  handle("skipRecording", &recordingLists::skipRecording);
  handle("finishListButtonClicked", &recordingLists::finishListButtonClicked);
  handle("menuClicked", &recordingLists::menuClicked);
  handle("changeUser", &recordingLists::changeUser);
}

void recordingLists::start() {
  // Created here and used unchecked by the record handlers, as is field_ below, so start() must
  // come before any of them.
  recorder_.emplace(services().microphone, *services().log, ListRecorder::kNewListFrequency);
  field_ = &component<InputField>("wordInput");
  object("muteImage").setActive(login::soundsAreMuted);
  component<Text>("currentUser").setText(login::selectedChild);
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
  wordCounter = 0;
  object("scanButton").setActive(scene().canOpen(kScanScene));
  object("sampleButton").setActive(scene().canOpen(kSampleScene));
  // Has to follow the two setActive calls above, because it lays out only the buttons that are
  // active.
  arrangeChoices();

  // Copied once, so the rest of the visit depends on addingWords_ and not on the shared flag.
  addingWords_ = editLists::fromaddword;
  if (!addingWords_) {
    currentList.clear();
    component<Text>("listNameText").setText("");
    setPlaceholder("Scripts", "Enter list name...");
    showStep(Step::Choosing);
    return;
  }
  currentList = storeOf(services()).record(login::selectedChild, customSpellingLists::selectedList);
  // If no record is found, the name alone stands in for it. That keeps front() below valid and
  // makes the next typed text a word, not a name.
  if (currentList.empty()) currentList = {customSpellingLists::selectedList};
  wordCounter = static_cast<int>(currentList.size());
  // Marks where the new words begin. With {"Animals", "cat", "dog"} it is 3, so finishing becomes
  // possible once a fourth entry is added.
  entriesAtStart_ = currentList.size();
  listName = currentList.front();
  component<Text>("listNameText").setText(listName);
  setPlaceholder("UI", "Enter Word");
  showStep(Step::Typing);
}

void recordingLists::onDestroy() {
  // Leaving the screen mid-recording closes the microphone; nothing is written.
  if (recorder_) recorder_->cancel();
}

// Scanning and the sample lists are offered only once their screens exist, and no more once
// they have said they cannot be used; the choices shown stand one under the other and the card
// fits them.
void recordingLists::arrangeChoices() {
  constexpr float kFirstTop = 314, kStep = 96, kWidth = 480, kHeight = 80, kCardWidth = 720;
  constexpr float kBottomPadding = 50;
  float top = kFirstTop;
  for (const char* name : {"scanButton", "sampleButton"}) {
    GameObject& button = object(name);
    // A hidden button takes no step, so the next one moves up and leaves no gap.
    if (!button.activeSelf()) continue;
    button.rect() = RectTransform::anchored({0.5f, 0}, {0, top}, {kWidth, kHeight}, {0.5f, 0});
    top += kStep;
  }
  // top is already one step past the last button, so a step is taken off and a button height and
  // the padding added. Two buttons bring top to 314 + 96 + 96 = 506 and the card to 506 + 50 - 96
  // + 80 = 540; one button gives 444.
  object("choiceCard").rect() = RectTransform::anchored(
      {0.5f, 0.5f}, {0, 0}, {kCardWidth, top + kBottomPadding - kStep + kHeight});
}

// --- Steps ---------------------------------------------------------------------------------------

void recordingLists::showStep(Step step) {
  // Every control is set on each call from the step and the list, not from what was shown before,
  // so the same call serves to go forward or to fall back after a failure.
  object("manualorscanalert").setActive(step == Step::Choosing);
  const bool typing = step == Step::Typing;
  // The field is locked outside typing, so the text on screen stays the word that is being
  // recorded.
  field_->readOnly = !typing;
  // The field stands beside its OK button while typing, and alone in the middle after.
  constexpr float kFieldTop = 178, kFieldShift = -90;
  field_->gameObject().rect() = RectTransform::anchored(
      {0.5f, 0}, {typing ? kFieldShift : 0, kFieldTop}, {560, 84}, {0.5f, 0});
  object("doneButton").setActive(typing);
  // Finishing is offered only between words and only after at least one was added in this visit,
  // the same condition finishListButtonClicked() tests.
  object("finishButton").setActive(typing && currentList.size() > entriesAtStart_);
  object("recordWordButton").setActive(step == Step::WordTyped);
  object("skipButton").setActive(step == Step::WordTyped);
  object("stopWordButton").setActive(step == Step::RecordingWord);
  object("recordSentenceButton").setActive(step == Step::WordRecorded);
  object("stopSentenceButton").setActive(step == Step::RecordingSentence);

  std::string_view hint = "newListNameHint";
  std::string_view defaultButton = "doneButton";
  switch (step) {
    case Step::Choosing:
    case Step::Typing:
      // Typing serves both the name and the words, and the empty list tells which one is wanted.
      hint = currentList.empty() ? "newListNameHint" : "typeWordHint";
      break;
    case Step::WordTyped:
      hint = "recordWordHint";
      defaultButton = "recordWordButton";
      break;
    case Step::RecordingWord:
      hint = "recordingWordHint";
      defaultButton = "stopWordButton";
      break;
    case Step::WordRecorded:
      hint = "recordSentenceHint";
      defaultButton = "recordSentenceButton";
      break;
    case Step::RecordingSentence:
      hint = "recordingSentenceHint";
      defaultButton = "stopSentenceButton";
      break;
  }
  component<Text>("instructionText").localize({"UI", std::string(hint)});
  component<PanelKeys>("Canvas").defaultButton = std::string(defaultButton);
  component<Text>("wordsText").setText(joinedWords());
  // Comes last, since the field has to be writable and its surroundings arranged before it takes
  // the focus.
  if (typing) selectField();
}

// Starts at entry 1 to leave out the name: {"Animals", "cat", "dog"} gives the localized label
// followed by "cat, dog". A list with only a name gives an empty string, without the label.
std::string recordingLists::joinedWords() const {
  if (currentList.size() < 2) return "";
  std::string joined = services().localization->text("UI", "wordsSoFar") + " ";
  for (std::size_t i = 1; i < currentList.size(); ++i) {
    if (i > 1) joined += ", ";
    joined += currentList[i];
  }
  return joined;
}

void recordingLists::selectField() {
  // activeInHierarchy also covers a hidden parent, so a field that cannot be seen is not given the
  // focus.
  if (field_->gameObject().activeInHierarchy()) field_->activate();
}

void recordingLists::setPlaceholder(std::string_view table, std::string_view key) {
  field_->placeholderLocalized = LocalizedKey{std::string(table), std::string(key)};
  field_->placeholder = services().localization->text(table, key);
}

void recordingLists::showAlert(std::string_view table, std::string_view key) {
  component<Text>("alertText").setText(services().localization->text(table, key));
  object("alert").setActive(true);
}

void recordingLists::showNoAccess(std::string_view key) {
  component<Text>("noCameraText").localize({"UI", std::string(key)});
  object("noCameraAlert").setActive(true);
}

// The step is left as it was. Only the panels close, and the field takes the focus again if it is
// showing.
void recordingLists::closeAlert() {
  object("alert").setActive(false);
  object("manualorscanalert").setActive(false);
  selectField();
}

void recordingLists::closeNoCamera() {
  object("noCameraAlert").setActive(false);
}

// --- The choice panel ----------------------------------------------------------------------------

void recordingLists::manualClicked() {
  logChoice(services(), "manualLists");
  if (!microphoneAccess::granted(services())) {
    // The request is made once and remembered both in memory and in the preferences. Later taps
    // without access skip it and go straight to the notice.
    if (!choice::microphoneRequestAsked) {
      microphoneAccess::request(services());
      choice::microphoneRequestAsked = true;
      ArrayPrefs(*services().prefs, *services().log).setBool("microphoneRequestAsked", true);
    }
    // The desktop answers a request at once: without a microphone that opens, the parent is told
    // so now rather than after a second tap.
    if (!microphoneAccess::granted(services())) return showNoAccess("MicAccessAlertgoogle");
  }
  showStep(Step::Typing);
}

// Returns true only when the device is online and the camera permission is already held. The tap
// that makes the request always returns false, so the parent has to tap again once access is
// given.
bool recordingLists::cameraChoiceAllowed(std::string_view button) {
  if (!services().reachability->online()) {
    component<Text>("newsamplestext")
        .localize({"UI", "You require internet access to scan word lists"});
    // Offline, the button is removed and the card shrinks to fit. start() decides afresh on the
    // next visit whether to show it.
    object(button).setActive(false);
    arrangeChoices();
    return false;
  }
  Permissions& permissions = *services().permissions;
  if (permissions.granted(kCameraPermission)) return true;
  if (choice::cameraRequestAsked) {
    showNoAccess("camera_access_textgoogle");
    return false;
  }
  permissions.request(kCameraPermission);
  choice::cameraRequestAsked = true;
  ArrayPrefs(*services().prefs, *services().log).setBool("cameraRequestAsked", true);
  return false;
}

// Both camera choices need the internet: a tap made before the device has heard whether it
// answers waits for that answer rather than being refused as offline.
void recordingLists::scanClicked() {
  logChoice(services(), "scanningcustomLists");
  startRoutine(onceReachabilityAnswered(*services().reachability, awaitingReachability_, [this] {
    if (!cameraChoiceAllowed("scanButton")) return;
    // A scan still needs a name, so this goes on to typing. The flag makes nameEntered() turn to
    // the scan screen instead of asking for the first word.
    scanning = true;
    showStep(Step::Typing);
  }));
}

void recordingLists::addSampleList() {
  logChoice(services(), "sampleLists");
  startRoutine(onceReachabilityAnswered(*services().reachability, awaitingReachability_, [this] {
    // No name is asked for here, so the screen changes directly.
    if (cameraChoiceAllowed("sampleButton")) scene().loadScene(std::string(kSampleScene));
  }));
}

// --- The name and the words ----------------------------------------------------------------------

// Blanks at either end are no part of a name or a word; one made only of blanks is refused.
void recordingLists::doneClicked() {
  if (field_->text().empty()) return;
  const std::string typed = trimText(field_->text());
  // The first accepted text becomes the name, and everything after it is a word. An empty field
  // has already been ignored above without a message.
  if (currentList.empty())
    nameEntered(typed);
  else
    wordEntered(typed);
}

void recordingLists::nameEntered(const std::string& typed) {
  const CustomListStore store = storeOf(services());
  // The name is checked now, before any word is typed or recorded under it. createList() reports
  // its own result when the list is finished.
  const CustomListStore::Result checked = store.checkNewListName(login::selectedChild, typed);
  if (checked != CustomListStore::Result::Done)
    return showAlert("Scripts", CustomListStore::messageKey(checked));
  // From here on the list is not empty, so doneClicked() sends the next text to wordEntered().
  currentList = {typed};
  listName = typed;
  component<Text>("listNameText").setText(typed);
  if (scanning) return openScanForName();
  // The counter includes the name, so it matches currentList.size(): 1 now, 2 after the first
  // word.
  wordCounter = 1;
  field_->setText("");
  setPlaceholder("Scripts", "Enter first word...");
  showStep(Step::Typing);
}

// The name is checked, not stored: the scan stores the name with the words it finds, so a scan
// that fails, is cancelled or never ends leaves no list without words among the child's lists.
void recordingLists::openScanForName() {
  // Used up here, so the flag does not send a later name to the scan as well.
  scanning = false;
  customSpellingLists::customListNames = storeOf(services()).listNames(login::selectedChild);
  // The selected list is set before the scene change, while this screen still has the name to pass
  // on.
  customSpellingLists::selectedList = listName;
  scene().loadScene(std::string(kScanScene));
}

void recordingLists::wordEntered(const std::string& typed) {
  const std::vector<std::string> entered{typed};
  const CustomListStore::Result checked =
      storeOf(services()).checkWords(login::selectedChild, listName, entered);
  if (checked != CustomListStore::Result::Done)
    return showAlert("Scripts", CustomListStore::messageKey(checked));
  // The search includes entry 0, so a word spelled exactly like the list name is refused too.
  // Letter case counts: "Cat" is accepted beside "cat".
  if (std::find(currentList.begin(), currentList.end(), typed) != currentList.end()) {
    field_->setText("");
    showAlert("Scripts", "You have already added that word");
    return showStep(Step::Typing);
  }
  // The word is only a candidate for now. It joins currentList in addWordToList(), after its
  // sentence is recorded or the recording is skipped.
  word = typed;
  showStep(Step::WordTyped);
}

void recordingLists::recordWordClicked() {
  // A microphone that does not start leaves the step unchanged, so the same button can be pressed
  // again.
  if (!recorder_->start()) return showAlert("Scripts", "microphoneNotStarted");
  showStep(Step::RecordingWord);
}

void recordingLists::stoprecordWordClicked() {
  // The path comes from the list name and the word, so a new list's recordings are saved before
  // the list itself is stored.
  const auto path = storeOf(services()).wordRecordingPath(login::selectedChild, listName, word);
  if (!recorder_->stopInto(path)) {
    // Back to the typed word: the parent may record again or go on without recordings.
    showAlert("Scripts", "recordingNotSaved");
    return showStep(Step::WordTyped);
  }
  showStep(Step::WordRecorded);
}

void recordingLists::recordSentenceClicked() {
  if (!recorder_->start()) return showAlert("Scripts", "microphoneNotStarted");
  showStep(Step::RecordingSentence);
}

void recordingLists::stoprecordSentenceClicked() {
  const auto path = storeOf(services()).sentenceRecordingPath(login::selectedChild, listName, word);
  if (!recorder_->stopInto(path)) {
    // The word enters the list only with its sentence recording.
    showAlert("Scripts", "recordingNotSaved");
    // The word's own recording is already written, so the parent goes back only as far as the
    // sentence.
    return showStep(Step::WordRecorded);
  }
  // The word is added before showStep(), which counts the entries to decide on the finish button
  // and prints the words so far.
  addWordToList();
  setPlaceholder("Scripts", "Enter next word...");
  showStep(Step::Typing);
}

void recordingLists::addWordToList() {
  currentList.push_back(word);
  ++wordCounter;
  field_->setText("");
}

// Skipping does more than pass over the recording: it adds the typed word and then finishes the
// whole list, without asking for another word.
void recordingLists::skipRecording() {
  addWordToList();
  finishListButtonClicked();
}

void recordingLists::finishListButtonClicked() {
  // Without a new entry there is nothing to store, so the press is ignored.
  if (currentList.size() <= entriesAtStart_) return;
  CustomListStore store = storeOf(services());
  const std::vector<std::string> words = CustomListStore::wordsOf(currentList);
  if (addingWords_) {
    // currentList began as the stored record, so the words passed are the old ones followed by the
    // new ones. Progress::Clear makes the list's progress start again with the longer list.
    if (!store.replaceWords(login::selectedChild, listName, words,
                            CustomListStore::Progress::Clear))
      return showAlert("Scripts", CustomListStore::messageKey(CustomListStore::Result::NotSaved));
  } else if (const CustomListStore::Result made = store.createList(
                 login::selectedChild, listName, words, CustomListStore::Origin::Typed);
             made != CustomListStore::Result::Done) {
    // The words typed so far stay in currentList, so the parent returns to typing with them and
    // can try to finish again.
    showStep(Step::Typing);
    return showAlert("Scripts", CustomListStore::messageKey(made));
  }
  // Reached only after a successful store. With the controls gone, the finished list cannot be
  // submitted again before the screen changes.
  object("wordInput").setActive(false);
  object("finishButton").setActive(false);
  object("doneButton").setActive(false);
  // Read after the store has changed, so the shared names include a list made just now.
  customSpellingLists::customListNames = store.listNames(login::selectedChild);
  // Ends the adding mode, so the next visit to this screen starts a new list.
  editLists::fromaddword = false;
  GC_Vision_Example::fromScannedList = false;
  scene().loadScene("customSpellingLists");
}

// --- Leaving -------------------------------------------------------------------------------------

// Leaving also ends the editor's "adding words" mode: left set, the next new list would add its
// words to the list that was being edited.
void recordingLists::menuClicked() {
  editLists::fromaddword = false;
  scene().loadScene("customSpellingLists");
}

void recordingLists::changeUser() {
  // Clears the adding mode along with the child, so it does not carry over to whoever is chosen
  // next. Words not yet finished are not stored in a list.
  editLists::fromaddword = false;
  login::selectedChild.clear();
  scene().loadScene("login");
}

}  // namespace quillby
