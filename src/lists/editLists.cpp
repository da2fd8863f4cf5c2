/*
 * Lets a parent change one stored custom list through a working copy held in a static vector.
 * start() loads the record into that copy, where entry 0 is the list name and the words follow, so
 * row 0 shows entry 1. A row's handler turns its button into an entry number with entryOf(), then
 * changes the copy, saves it and rebuilds the rows, or opens a panel that finishes the job later.
 * Between those two moments wordNumber, word and pendingDeletion_ remember what the panel is
 * about. Every route that removes the list passes through askToDelete() and then deleteList().
 */
#include "lists/editLists.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/GC_Vision_Example.hpp"
#include "lists/MicrophoneAccess.hpp"
#include "lists/customSpellingLists.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/PanelKeys.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/text/CaseMapping.hpp"

namespace quillby {
namespace {

constexpr Colour kUnknownWordColour{1, 0, 0, 1};
constexpr Colour kHasSentenceColour{0, 0, 1, 1};

// A store is made afresh for each operation, so no handler holds one between calls. Both prefs and
// log are dereferenced here and must be set by then.
CustomListStore storeOf(const Services& services) {
  return CustomListStore(*services.prefs, *services.log, services.dataFolder);
}

}  // namespace

// Comparison takes letter case into account: {"Animals", "cat", "dog", "cat", "Cat"} becomes
// {"Animals", "cat", "dog", "Cat"}. Order is kept, so entry 0 stays the name.
std::vector<std::string> editLists::withoutRepeats(const std::vector<std::string>& record) {
  std::vector<std::string> kept;
  for (const std::string& entry : record)
    if (std::find(kept.begin(), kept.end(), entry) == kept.end()) kept.push_back(entry);
  return kept;
}

editLists::editLists() {
  handle("deleteWord", &editLists::deleteWord);
  handle("editingWord", &editLists::editingWord);
  handle("addSentence", &editLists::addSentence);
  handle("finishEditing", &editLists::finishEditing);
  handle("canceledit", &editLists::canceledit);
  handle("recordSentenceClicked", &editLists::recordSentenceClicked);
  handle("stoprecordSentenceClicked", &editLists::stoprecordSentenceClicked);
  handle("cancelSentence", &editLists::cancelSentence);
  handle("addWord", &editLists::addWord);
  handle("deleteAlert", &editLists::deleteAlert);
  handle("deleteList", &editLists::deleteList);
  handle("backClicked", &editLists::backClicked);
  handle("menuClicked", &editLists::menuClicked);
  handle("changeUser", &editLists::changeUser);
  handle("closeNoCamera", &editLists::closeNoCamera);
  handle("closeAlert", &editLists::closeAlert);
  handle("closeEditAlert", &editLists::closeEditAlert);
}

void editLists::start() {
  // The recorder, rows_ and editField_ are set here, and the handlers use them without a check, so
  // start() has to run before any of them.
  recorder_.emplace(services().microphone, *services().log, ListRecorder::kEditorFrequency);
  rows_ = &component<ScrollView>("scrollView");
  editField_ = &component<InputField>("wordeditInput");
  // After a scan the parent is asked to check the words found.
  object("editAlert").setActive(GC_Vision_Example::fromScannedList);
  sentencesAdded.clear();
  component<Text>("currentUser").setText(login::selectedChild);
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
  object("muteImage").setActive(login::soundsAreMuted);
  component<Text>("listNameText").setText(customSpellingLists::selectedList);

  const CustomListStore store = storeOf(services());
  const std::string& child = login::selectedChild;
  // Repeats are dropped in memory only. The stored record keeps them until the next
  // saveWorkingCopy().
  currentCustomSpellingListWords =
      withoutRepeats(store.record(child, customSpellingLists::selectedList));
  customSpellingLists::customListNames = store.listNames(child);
  customSpellingLists::sampleListNames = store.sampleListNames(child);
  buildRows(Rebuild::Marks);
}

void editLists::onDestroy() {
  // The recorder exists only once start() has run, hence the test. Cancelling ends a recording
  // still open when the screen goes.
  if (recorder_) recorder_->cancel();
}

// --- Rows ----------------------------------------------------------------------------------------

void editLists::buildRows(Rebuild rebuild) {
  // The name takes no row: a record of four entries gives three rows. An empty copy is tested
  // first because 0 - 1 in an unsigned type would wrap to a huge row count.
  const std::size_t words =
      currentCustomSpellingListWords.empty() ? 0 : currentCustomSpellingListWords.size() - 1;
  rows_->setRowCount(words, [this, rebuild](GameObject& row, std::size_t index) {
    bindRow(row, index + 1, rebuild);
  });
}

void editLists::bindRow(GameObject& row, std::size_t entry, Rebuild rebuild) {
  const std::string& text = currentCustomSpellingListWords[entry];
  // The template keeps the layout's colours; a row takes them back before its marks.
  const GameObject& original = *rows_->rowTemplate();
  // The row template must hold "wordText" and "sentenceButton", each with a Text, because the
  // results of these lookups are dereferenced unchecked.
  Text& label = *row.findDescendant("wordText")->get<Text>();
  label.setText(text);
  // The dictionary is asked for the upper-case form, so "cat" is looked up as "CAT", while the
  // label keeps the spelling as typed.
  label.colour = login::dict.contains(toUpperText(text))
                     ? original.findDescendant("wordText")->get<Text>()->colour
                     : kUnknownWordColour;
  GameObject& sentence = *row.findDescendant("sentenceButton");
  // Take a word recorded on an earlier visit: a Marks rebuild finds its file and offers nothing,
  // while an AfterDeletion rebuild looks only in sentencesAdded, misses it there and offers the
  // button again.
  const bool offered =
      rebuild == Rebuild::AfterDeletion
          ? std::find(sentencesAdded.begin(), sentencesAdded.end(), text) == sentencesAdded.end()
          : !hasSentenceRecording(text);
  const bool known = definitionsHaveSentence(text);
  // A sentence from the definitions keeps the button visible even when a recording exists. The
  // button is hidden only if neither condition holds.
  sentence.setActive(offered || known);
  sentence.get<Text>()->colour =
      known ? kHasSentenceColour : original.findDescendant("sentenceButton")->get<Text>()->colour;
}

// A word for which the store gives no path counts as having no recording. The error_code overload
// makes a file system error read as "not there" instead of throwing while rows are being bound.
bool editLists::hasSentenceRecording(const std::string& entry) const {
  const auto path =
      storeOf(services())
          .sentenceRecordingPath(login::selectedChild, customSpellingLists::selectedList, entry);
  std::error_code error;
  return path && std::filesystem::exists(*path, error);
}

// The word is element 0 of a definition line and its sentence element 2. The first line for the
// word decides: with two elements, or an empty third, the answer is false even if a later line has
// a sentence. Unlike the dictionary lookup, this match depends on letter case.
bool editLists::definitionsHaveSentence(std::string_view entry) {
  for (const auto& line : login::definitionWords)
    if (!line.empty() && line.front() == entry) return line.size() > 2 && !line[2].empty();
  return false;
}

// Entry 0 is the list name and never a row, so 0 can stand for "not in a row". The third row,
// index 2, gives entry 3. Callers must test for 0 and for the upper end before indexing.
std::size_t editLists::entryOf(GameObject& button) {
  const int row = rows_->rowIndexOf(button);
  return row < 0 ? 0 : static_cast<std::size_t>(row) + 1;
}

// A failed save tells the parent but does not roll back: the working copy keeps the change, and
// the next successful save writes it.
bool editLists::saveWorkingCopy() {
  if (storeOf(services()).saveRecord(login::selectedChild, currentCustomSpellingListWords))
    return true;
  showMessage("Scripts", "listNotSaved");
  return false;
}

void editLists::showRowView(bool shown) {
  object("topBar").setActive(shown);
  object("scrollView").setActive(shown);
  object("add").setActive(shown);
  object("scrap").setActive(shown);
}

// Messages and the delete question share one alert panel, so each of them sets all three buttons.
// Leaving one out would let a button from the previous use show through.
void editLists::showMessage(std::string_view table, std::string_view key) {
  component<Text>("alertText").setText(services().localization->text(table, key));
  object("alertYesButton").setActive(false);
  object("alertNoButton").setActive(false);
  object("alertCloseButton").setActive(true);
  showAlertPanel("alertCloseButton");
}

// Enter and Escape press `safeButton`: the message's close button, or the question's Keep.
void editLists::setSafeButton(const std::string& safeButton) {
  auto& keys = component<PanelKeys>("alert");
  keys.defaultButton = safeButton;
  keys.cancelButton = safeButton;
}

void editLists::showAlertPanel(const std::string& safeButton) {
  setSafeButton(safeButton);
  object("alert").setActive(true);
}

// --- Deleting a word -----------------------------------------------------------------------------

void editLists::deleteWord(GameObject& button) {
  const std::size_t entry = entryOf(button);
  // The range test comes before any change, so a button outside a row, or a row with no entry
  // behind it, does nothing.
  if (entry == 0 || entry >= currentCustomSpellingListWords.size()) return;
  // Without its last word the list goes: that is asked like deleting the list.
  if (currentCustomSpellingListWords.size() <= 2)
    return askToDelete(Deletion::LastWord, "deleteLastWordQuestion");
  currentCustomSpellingListWords.erase(currentCustomSpellingListWords.begin() +
                                       static_cast<std::ptrdiff_t>(entry));
  // Removing one word resets the progress of the whole list: the emptied vector is written over
  // the saved correct words.
  correctCustomWordscurrentList.clear();
  storeOf(services())
      .saveCorrectWords(login::selectedChild, customSpellingLists::selectedList,
                        correctCustomWordscurrentList);
  // The rows are rebuilt whether or not the save worked, so they match the working copy even under
  // a "not saved" message.
  saveWorkingCopy();
  buildRows(Rebuild::AfterDeletion);
}

// The list goes, with its progress; its stored record (the last word in it) and its recordings
// stay, and so do its sample marks.
void editLists::deleteLastWord() {
  CustomListStore store = storeOf(services());
  // This is a reference to the shared selected child, not a copy, so login::selectedChild must
  // stay untouched until the last use below.
  const std::string& child = login::selectedChild;
  store.deleteList(child, customSpellingLists::selectedList, CustomListStore::Marks::Keep);
  customSpellingLists::customListNames = store.listNames(child);
  currentCustomSpellingListWords.clear();
  correctCustomWordscurrentList.clear();
  scene().loadScene("customSpellingLists");
}

// --- Correcting a word ---------------------------------------------------------------------------

void editLists::editingWord(GameObject& button) {
  const std::size_t entry = entryOf(button);
  if (entry == 0 || entry >= currentCustomSpellingListWords.size()) return;
  // finishEditing() receives no button, so the entry number is kept here for it while the panel is
  // open.
  wordNumber = static_cast<int>(entry);
  // Cleared so that a later start() of this screen does not show the check-your-scan alert again.
  GC_Vision_Example::fromScannedList = false;
  showRowView(false);
  object("editPanel").setActive(true);
  editField_->setText(currentCustomSpellingListWords[entry]);
  editField_->activate();
  editField_->setCaretPosition(editField_->length());
}

void editLists::finishEditing() {
  // " cat " is stored as "cat", and a field of blanks is refused as empty. Each refusal returns
  // before canceledit(), so the edit panel stays open with the text still in it.
  const std::string typed = trimText(editField_->text());
  if (typed.empty()) return showMessage("UI", "emptyWordAlert");
  const std::vector<std::string> entered{typed};
  if (const auto checked =
          storeOf(services())
              .checkWords(login::selectedChild, customSpellingLists::selectedList, entered);
      checked != CustomListStore::Result::Done)
    return showMessage("Scripts", CustomListStore::messageKey(checked));
  const auto entry = static_cast<std::size_t>(wordNumber);
  // The remembered number is tested again before use. If it no longer points at a word, the panel
  // closes and nothing is changed.
  if (entry == 0 || entry >= currentCustomSpellingListWords.size()) return canceledit();
  currentCustomSpellingListWords[entry] = typed;
  // A correction can produce a repeat: changing "dog" to "cat" in {"Animals", "cat", "dog"} leaves
  // {"Animals", "cat"}, one row fewer.
  currentCustomSpellingListWords = withoutRepeats(currentCustomSpellingListWords);
  // The panel closes and the rows return first, and the save comes last, so a failure message
  // appears over the corrected list.
  canceledit();
  buildRows(Rebuild::Marks);
  saveWorkingCopy();
}

// Only the panels change here, not the working copy, which is why finishEditing() can also use it
// to close after a successful correction.
void editLists::canceledit() {
  object("editPanel").setActive(false);
  editField_->deactivate();
  showRowView(true);
}

// --- A sentence recording ------------------------------------------------------------------------

void editLists::addSentence(GameObject& button) {
  const std::size_t entry = entryOf(button);
  if (entry == 0 || entry >= currentCustomSpellingListWords.size()) return;
  if (!microphoneAccess::granted(services())) {
    microphoneAccess::request(services());
    useCallbacks = true;
    // The desktop answers at once: a refusal is told now, as a phone tells a refusal for good.
    if (!microphoneAccess::granted(services())) {
      component<Text>("noCameraText").localize({"UI", "MicAccessAlert"});
      object("noCameraAlert").setActive(true);
      return;
    }
  }
  // The word is copied, not its entry number. The recording's path is built from this copy when
  // the parent presses stop.
  word = currentCustomSpellingListWords[entry];
  // The button stays hidden after a successful recording. cancelSentence() brings it back by
  // rebuilding the rows.
  button.setActive(false);
  component<Text>("sentenceWordText").setText(word);
  showRecordButton(true);
  object("scrollView").setActive(false);
  object("sentencePanel").setActive(true);
}

void editLists::recordSentenceClicked() {
  // When the microphone does not start, the record button is still the one shown, so the parent
  // can try again.
  if (!recorder_->start()) return showMessage("Scripts", "microphoneNotStarted");
  showRecordButton(false);
}

// The sentence panel shows the record button or the stop button, and Enter presses the one shown.
void editLists::showRecordButton(bool record) {
  object("recordSentenceButton").setActive(record);
  object("stopRecordingButton").setActive(!record);
  component<PanelKeys>("sentencePanel").defaultButton =
      record ? "recordSentenceButton" : "stopRecordingButton";
}

void editLists::stoprecordSentenceClicked() {
  const auto path =
      storeOf(services())
          .sentenceRecordingPath(login::selectedChild, customSpellingLists::selectedList, word);
  // A failed write leaves the panel open for the same word with the record button back, and the
  // word is not noted as recorded.
  if (!recorder_->stopInto(path)) {
    showRecordButton(true);
    return showMessage("Scripts", "sentenceNotSaved");
  }
  // Noted so that a rebuild after a deletion does not offer this word's sentence button again
  // during the visit.
  sentencesAdded.push_back(word);
  object("sentencePanel").setActive(false);
  object("scrollView").setActive(true);
}

void editLists::cancelSentence() {
  recorder_->cancel();
  object("sentencePanel").setActive(false);
  object("scrollView").setActive(true);
  buildRows(Rebuild::Marks);
}

// --- The list ------------------------------------------------------------------------------------

void editLists::addWord() {
  GC_Vision_Example::fromScannedList = false;
  // Set before the scene change because recordingLists::start() reads it to choose between adding
  // to the selected list and beginning a new one.
  fromaddword = true;
  scene().loadScene("recordingTests");
}

void editLists::deleteAlert() {
  askToDelete(Deletion::List, "Are you sure you want to delete this list");
}

// A list is a parent's work: every way of deleting one asks a grown-up first (the parental gate)
// and then the question, whose default is Keep.
void editLists::askToDelete(Deletion deletion, std::string_view question) {
  // Remembered before the gate opens, since the Delete button that ends this path is the same for
  // both kinds of deletion.
  pendingDeletion_ = deletion;
  component<Text>("alertText").localize({"UI", std::string(question)});
  object("alertYesButton").setActive(true);
  object("alertNoButton").setActive(true);
  object("alertCloseButton").setActive(false);
  setSafeButton("alertNoButton");
  // The question is fully prepared but hidden, so it cannot be answered ahead of the parental
  // gate.
  object("alert").setActive(false);
  parentalGate::guard(object("parentalAlert"), object("alert"));
}

// The question's Delete button: does what was asked, and nothing unless it was asked.
void editLists::deleteList() {
  // The request is taken and reset in one step, so a second press of Delete finds None and deletes
  // nothing.
  const Deletion deletion = std::exchange(pendingDeletion_, Deletion::None);
  object("alert").setActive(false);
  if (deletion == Deletion::LastWord) return deleteLastWord();
  if (deletion == Deletion::List) deleteWholeList();
}

void editLists::deleteWholeList() {
  CustomListStore store = storeOf(services());
  const std::string& child = login::selectedChild;
  // The names and sample marks are read again only after the deletion, so the shared copies no
  // longer hold this list. Sample marks are reread here but not in deleteLastWord(), which keeps
  // them.
  store.deleteList(child, customSpellingLists::selectedList);
  customSpellingLists::customListNames = store.listNames(child);
  customSpellingLists::sampleListNames = store.sampleListNames(child);
  currentCustomSpellingListWords.clear();
  correctCustomWordscurrentList.clear();
  // The rows go together with the working copy they index, so none is left pointing at a missing
  // entry.
  rows_->setRowCount(0);
  backClicked();
}

// --- Leaving -------------------------------------------------------------------------------------

void editLists::backClicked() {
  GC_Vision_Example::fromScannedList = false;
  scene().loadScene("customSpellingLists");
}

// Only goes to the hub: the list being edited stays as it is.
void editLists::menuClicked() {
  fromaddword = false;
  GC_Vision_Example::fromScannedList = false;
  scene().loadScene("choice");
}

void editLists::changeUser() {
  fromaddword = false;
  GC_Vision_Example::fromScannedList = false;
  login::selectedChild.clear();
  scene().loadScene("login");
}

void editLists::closeNoCamera() {
  object("noCameraAlert").setActive(false);
}

void editLists::closeEditAlert() {
  object("editAlert").setActive(false);
}

void editLists::closeAlert() {
  // Dismissing the question also withdraws the request. Hiding the panel alone would leave a
  // deletion pending.
  pendingDeletion_ = Deletion::None;
  object("alert").setActive(false);
}

}  // namespace quillby
