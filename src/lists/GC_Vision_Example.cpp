#include "lists/GC_Vision_Example.hpp"

#include <algorithm>

#include "core/FailureReasons.hpp"
#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/ScanPhoto.hpp"
#include "lists/ScannedWords.hpp"
#include "lists/customSpellingLists.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/vision/TextRecognition.hpp"

namespace quillby {
namespace {

constexpr Colour kIdle{0, 1, 0, 1};
constexpr Colour kWorking{1, 0.92156863f, 0.015686275f, 1};
constexpr std::string_view kSampleListPlaceholder = "sampletest6";

CustomListStore storeOf(const Services& services) {
  return CustomListStore(*services.prefs, *services.log, services.dataFolder);
}

void removeName(std::vector<std::string>& names, const std::string& name) {
  std::erase(names, name);
}

}  // namespace

GC_Vision_Example::GC_Vision_Example() {
  handle("AnnotateButtonOnClickHandler", &GC_Vision_Example::AnnotateButtonOnClickHandler);
  handle("ChooseImageButtonOnClickHandler", &GC_Vision_Example::ChooseImageButtonOnClickHandler);
  handle("closeScanning", &GC_Vision_Example::closeScanning);
  handle("close", &GC_Vision_Example::close);
}

GC_Vision_Example::~GC_Vision_Example() = default;

void GC_Vision_Example::start() {
  std::error_code ignored;
  std::filesystem::remove(services().dataFolder / scanPhotoName(login::selectedChild), ignored);
  language = recognitionLanguageHint(login::localeVal);
  recognition_ = TextRecognition::fromSettings(*services().http, *services().log,
                                               *services().pictures, *services().settings);
  setWorking(false);
  component<Text>("Canvas/Text_ImageName").localize({"UI", "No Image selected."});
}

void GC_Vision_Example::setWorking(bool working) {
  _isWaitingForResponse = working;
  component<Image>("Canvas/Image_RecordState").colour = working ? kWorking : kIdle;
}

void GC_Vision_Example::ChooseImageButtonOnClickHandler() {
  AnnotateButtonOnClickHandler();
}

void GC_Vision_Example::AnnotateButtonOnClickHandler() {
  // Checked before anything is hidden, so that a second press or a missing photo never leaves
  // the parent without the cancel button.
  const std::string photo = scanPhotoName(login::selectedChild);
  if (_isWaitingForResponse || !std::filesystem::exists(services().dataFolder / photo)) return;
  object("instructionsImage").setActive(true);
  object("photoImage").setActive(false);
  object("cancelButton").setActive(false);
  setWorking(true);
  component<Text>("instructions").localize({"UI", "Creating list,  please wait..."});
  object("Canvas/Button_Annotate").setActive(false);
  object("takescreenshotbutton").setActive(false);
  component<Text>("Canvas/Text_ImageName").localize({"UI", "No Image selected."});
  startRoutine(awaitAnswer(recognition_->recognise(services().dataFolder / photo, language)));
}

Routine GC_Vision_Example::awaitAnswer(std::shared_ptr<RecognitionCall> call) {
  // The condition refers to the routine's own copy: a copy captured in the awaited lambda is
  // released twice by the compiler the app is built with.
  co_await until([&call] { return call->done(); });
  const RecognisedTexts answer = call->result();
  setWorking(false);
  if (answer.ok)
    succeeded(answer);
  else
    failed(answer);
}

void GC_Vision_Example::succeeded(const RecognisedTexts& answer) {
  // One picture is asked about, so the first answer is the list's. A text that gives no words
  // (a single letter, only numbers) is no list either: a list without words is one the editor
  // would delete.
  const std::vector<std::string> words = answer.texts.empty() || !answer.texts.front()
                                             ? std::vector<std::string>{}
                                             : scannedWords(*answer.texts.front());
  if (words.empty()) {
    component<Text>("instructions")
        .localize({"Scripts", "No text has been found in this photo, please try again"});
    return showRetry();
  }
  if (const CustomListStore::Result saved = saveWords(words);
      saved != CustomListStore::Result::Done) {
    component<Text>("instructions")
        .localize(saved == CustomListStore::Result::NotSaved
                      ? LocalizedKey{"UI", "The list could not be saved."}
                      : LocalizedKey{"Scripts", std::string(CustomListStore::messageKey(saved))});
    return showRetry();
  }
  if (fromSampleList) {
    fromSampleList = false;
    scene().loadScene("customSpellingLists");
    return;
  }
  fromScannedList = true;
  scene().loadScene("editScannedTest");
}

// The names (with the list again at the end if a failed attempt took it out), the record and an
// empty progress land together or not at all.
CustomListStore::Result GC_Vision_Example::saveWords(const std::vector<std::string>& found) {
  using Result = CustomListStore::Result;
  const std::string& child = login::selectedChild;
  const std::string& list = customSpellingLists::selectedList;
  CustomListStore store = storeOf(services());
  // A sample list is made only now, with its words, so that a failed scan leaves none behind. Its
  // sentences file goes line by line with its words, so it is taken whole or not at all.
  if (fromSampleList) {
    if (const Result made = store.createList(child, list, found, CustomListStore::Origin::Sample);
        made != Result::Done)
      return made;
    currentList = store.record(child, list);
    customSpellingLists::customListNames = store.listNames(child);
    customSpellingLists::sampleListNames = store.sampleListNames(child);
    return Result::Done;
  }
  // A word the list cannot take (its recordings would not fit a file name, or would be another
  // list's) is left out, as pieces of the text that are no words are; the editor shows the rest.
  std::vector<std::string> words;
  Result refused = Result::Done;
  for (const std::string& word : found) {
    const Result checked = store.checkWords(child, list, std::span(&word, 1));
    if (checked == Result::Done)
      words.push_back(word);
    else
      refused = checked;
  }
  if (words.empty()) return refused;
  currentList = {list};
  currentList.insert(currentList.end(), words.begin(), words.end());
  auto& names = customSpellingLists::customListNames;
  if (std::find(names.begin(), names.end(), list) == names.end()) names.push_back(list);
  const bool saved = services().prefs->transactionIf([&] {
    return store.saveListNames(child, names) &&
           store.replaceWords(child, list, words, CustomListStore::Progress::Clear);
  });
  return saved ? Result::Done : Result::NotSaved;
}

// The parent reads a short reason in the app's language; the service's own words go to the log.
void GC_Vision_Example::failed(const RecognisedTexts& answer) {
  services().log->error("Annotate Image failed with error: " + answer.error);
  const Localization& texts = *services().localization;
  component<Text>("instructions")
      .setText(texts.text("UI", "Create list failed with error: ") +
               texts.text("UI", scanFailureReasonKey(answer.failure)));
  removeName(customSpellingLists::customListNames, customSpellingLists::selectedList);
  showRetry();
}

void GC_Vision_Example::showRetry() {
  object("cancelButton").setActive(true);
  object("takescreenshotbutton").setActive(true);
}

void GC_Vision_Example::closeScanning() {
  removeName(customSpellingLists::customListNames, customSpellingLists::selectedList);
  saveNamesAndLeave();
}

void GC_Vision_Example::close() {
  if (customSpellingLists::selectedList == kSampleListPlaceholder)
    removeName(customSpellingLists::customListNames, customSpellingLists::selectedList);
  saveNamesAndLeave();
}

void GC_Vision_Example::saveNamesAndLeave() {
  storeOf(services()).saveListNames(login::selectedChild, customSpellingLists::customListNames);
  scene().loadScene("customSpellingLists");
}

}  // namespace quillby
