/*
 * Runs the screen of a child's own lists. start() reads the names from the store and binds one row
 * to each name by position; a tapped button is traced back through its row to that name. Steps
 * that wait for an answer keep the name in a field meanwhile: selectedList for copying,
 * listToDelete_ for deleting. Changes go through the store, and a delete ends by running start()
 * again. The selected child and the profile names are shared through login's static fields.
 */
#include "lists/customSpellingLists.hpp"

#include <algorithm>

#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/ListProgress.hpp"
#include "lists/spellingLists.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"

namespace quillby {
namespace {

// A row's height with its options folded away and shown.
constexpr float kRowHeight = 116;
constexpr float kRowWithOptionsHeight = 204;
constexpr Vec2 kOptionStep{162, 0};
constexpr Vec2 kProfileStep{0, 88};

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Places the shown children of `holder` one `step` apart from its anchor, in order, so that hidden
// ones leave no gap; only the axes the step moves along change.
void lineUpShown(GameObject& holder, Vec2 step) {
  // Counts shown children only: when the first of three is hidden, the second gets k = 0 and takes
  // the anchor position, and the third gets k = 1.
  float k = 0;
  for (const auto& child : holder.children()) {
    if (!child->activeSelf()) continue;
    RectTransform& rect = child->rect();
    // The size is read before offsetMin moves, so that the child keeps it.
    const Vec2 size{rect.offsetMax.x - rect.offsetMin.x, rect.offsetMax.y - rect.offsetMin.y};
    // Taking off size times pivot puts the child's pivot, not its edge, on the step. A child 100
    // wide with pivot 0.5 at k = 1 and step 162 gets offsetMin.x = 162 - 50 = 112, and then
    // offsetMax.x = 212.
    if (step.x != 0) rect.offsetMin.x = k * step.x - size.x * rect.pivot.x;
    if (step.y != 0) rect.offsetMin.y = k * step.y - size.y * rect.pivot.y;
    rect.offsetMax = {rect.offsetMin.x + size.x, rect.offsetMin.y + size.y};
    ++k;
  }
}

}  // namespace

customSpellingLists::customSpellingLists() {
  handle("listSelected", &customSpellingLists::listSelected);
  handle("seeOptions", &customSpellingLists::seeOptions);
  handle("deleteList", &customSpellingLists::deleteList);
  handle("editList", &customSpellingLists::editList);
  handle("viewResults", &customSpellingLists::viewResults);
  handle("copyList", &customSpellingLists::copyList);
  handle("copylisttouser", &customSpellingLists::copylisttouser);
  handle("okToEdit", &customSpellingLists::okToEdit);
  handle("cancelEdit", &customSpellingLists::cancelEdit);
  handle("closeAlertClicked", &customSpellingLists::closeAlertClicked);
  handle("closeusersAlertClicked", &customSpellingLists::closeusersAlertClicked);
  handle("noMailConfiguredAlert", &customSpellingLists::noMailConfiguredAlert);
  handle("confirmDelete", &customSpellingLists::confirmDelete);
  handle("keepList", &customSpellingLists::keepList);
  handle("checkWithParentsToShare", &customSpellingLists::checkWithParentsToShare);
  handle("checkWithParentsToEmail", &customSpellingLists::checkWithParentsToEmail);
  handle("sendEmail", &customSpellingLists::sendEmail);
  handle("addList", &customSpellingLists::addList);
  handle("addSampleList", &customSpellingLists::addSampleList);
  handle("gotoAvatarStore", &customSpellingLists::gotoAvatarStore);
  handle("backClicked", &customSpellingLists::backClicked);
  handle("changeUser", &customSpellingLists::changeUser);
}

// Built anew for each use over the same preferences, log and data folder, so the handlers share no
// store object between calls.
CustomListStore customSpellingLists::store() const {
  return CustomListStore(*services().prefs, *services().log, services().dataFolder);
}

ScrollView& customSpellingLists::listView() {
  return *object("listView").get<ScrollView>();
}

std::string customSpellingLists::scripts(const std::string& key) const {
  return services().localization->text("Scripts", key);
}

std::string customSpellingLists::ui(const std::string& key) const {
  return services().localization->text("UI", key);
}

// --- Start and frame -----------------------------------------------------------------------------

void customSpellingLists::start() {
  tempPath = services().dataFolder / "Screenshot.png";
  std::error_code ignored;
  // update() takes the existence of this file as the sign that a capture is there, so one left
  // from an earlier visit must go first. The error code keeps a failed removal from throwing.
  std::filesystem::remove(tempPath, ignored);

  object("muteImage").setActive(login::soundsAreMuted);
  component<Text>("currentUser").setText(login::selectedChild);
  component<Text>("coins").setText(std::to_string(login::coinsCounter));
  object("addSampleListButton").setActive(scene().canOpen("sampleLists"));
  // start() runs again after a delete, so the panels are closed here whatever state they were in.
  for (const char* panel : {"alert", "numofusersAlert", "deleteAlert"})
    object(panel).setActive(false);

  const CustomListStore lists = store();
  customListNames = lists.listNames(login::selectedChild);
  sampleListNames = lists.sampleListNames(login::selectedChild);
  // Both flags must be set before buildRows(), because bindRow() reads them for each row.
  canEdit_ = scene().canOpen("editScannedTest");
  canShowResults_ = scene().canOpen("results");
  object("instructions").setActive(!customListNames.empty());
  object("emptyText").setActive(customListNames.empty());
  buildRows();
}

void customSpellingLists::update() {
  std::error_code ignored;
  if (takingScreenshot && std::filesystem::exists(tempPath, ignored)) {
    // Cleared before sharing, since the file may stay where it is: with the flag still set, the
    // next frame would share it again.
    takingScreenshot = false;
    shareScreenshot();
  }
}

// --- Rows ----------------------------------------------------------------------------------------

void customSpellingLists::buildRows() {
  // A row's index is its position in customListNames, and listOfRow() relies on that to find the
  // name. Whenever the names change the rows must be built again, or a button would act on another
  // list.
  listView().setRowCount(customListNames.size(),
                         [this](GameObject& row, std::size_t index) { bindRow(row, index); });
}

void customSpellingLists::bindRow(GameObject& row, std::size_t index) {
  const std::string& list = customListNames[index];
  // A row may have shown another list before, so its options are folded away and each button is
  // switched on or off explicitly.
  showOptions(row, false);
  // A sample list can be started, shown and deleted, not edited or copied; screens not built yet
  // get no button.
  const bool sample = contains(sampleListNames, list);
  GameObject& options = *row.findChild("options");
  options.findChild("editButton")->setActive(!sample && canEdit_);
  options.findChild("copyButton")->setActive(!sample);
  options.findChild("resultsButton")->setActive(canShowResults_);
  // Must follow the setActive() calls above, because hidden buttons are skipped. With editing
  // hidden, the next shown button moves into its place.
  lineUpShown(options, kOptionStep);

  const CustomListStore lists = store();
  const std::size_t recordLength = lists.record(login::selectedChild, list).size();
  const std::size_t correct = lists.correctWords(login::selectedChild, list).size();
  // The label's percent and the bar's length both come from this fraction, so they show the same
  // progress.
  const float fraction = customListFraction(correct, recordLength);
  GameObject& button = *row.findChild("listButton");
  button.findChild("listLabel")
      ->get<Text>()
      ->setText(customListLabel(list, progressPercent(fraction), scripts("% Completed")));
  // The right anchor is a share of the track's width: a fraction of 0.5 ends the bar halfway.
  button.findPath("progressTrack/progressBar")->rect().anchorMax = {fraction, 0.5f};
}

void customSpellingLists::showOptions(GameObject& row, bool shown) {
  row.findChild("options")->setActive(shown);
  RectTransform& rect = row.rect();
  // The height is set from offsetMin.y, which stays, so repeated calls do not add up: with
  // offsetMin.y at 0, offsetMax.y is 116 folded and 204 with options.
  rect.offsetMax.y = rect.offsetMin.y + (shown ? kRowWithOptionsHeight : kRowHeight);
}

// Returns the name behind a tapped button, or null after reporting that the button belongs to no
// list; callers then stop. The pointer leads into customListNames and holds only until start()
// reads the names again, so a name needed later must be copied.
const std::string* customSpellingLists::listOfRow(GameObject& button) {
  const int index = listView().rowIndexOf(button);
  if (index < 0 || static_cast<std::size_t>(index) >= customListNames.size()) {
    scene().reportError("a list button \"" + button.name() + "\" is in no row of a list");
    return nullptr;
  }
  return &customListNames[static_cast<std::size_t>(index)];
}

// Sets the name, the correct words and the record together, so that the three fields describe the
// same list.
void customSpellingLists::loadCurrentList(const std::string& list) {
  const CustomListStore lists = store();
  selectedList = list;
  correctCustomWordscurrentList = lists.correctWords(login::selectedChild, list);
  currentCustomSpellingListWords = lists.record(login::selectedChild, list);
}

void customSpellingLists::listSelected(GameObject& button) {
  const std::string* list = listOfRow(button);
  if (list == nullptr) return;
  loadCurrentList(*list);
  // An empty provided-progress key marks the current list as custom.
  spellingLists::currentCorrectProvidedWordsString.clear();
  scene().loadScene("testOrPractice");
}

void customSpellingLists::seeOptions(GameObject& button) {
  const int index = listView().rowIndexOf(button);
  // A button in no row is ignored here without the report that listOfRow() makes.
  if (index < 0) return;
  GameObject& row = *listView().rows()[static_cast<std::size_t>(index)];
  // A second tap folds the options away again; other rows keep the state they have.
  showOptions(row, !row.findChild("options")->activeSelf());
  // The opened options may reach below the view: bring them in.
  listView().scrollToRow(static_cast<std::size_t>(index));
}

void customSpellingLists::viewResults(GameObject& button) {
  const std::string* list = listOfRow(button);
  if (list == nullptr) return;
  loadCurrentList(*list);
  scene().loadScene("results");
}

void customSpellingLists::editList(GameObject& button) {
  const std::string* list = listOfRow(button);
  if (list == nullptr) return;
  // listOfRow() has already refused a button outside the rows, so this index is in range.
  const int index = listView().rowIndexOf(button);
  showOptions(*listView().rows()[static_cast<std::size_t>(index)], false);
  // The name has to outlast this handler, because the editing scene opens only once the alert is
  // answered with OK.
  selectedList = *list;
  showAlert(scripts("Editing this list will remove all results for this list"), ui("OK"),
            &customSpellingLists::okToEdit, scripts("Cancel"));
}

void customSpellingLists::okToEdit() {
  object("alert").setActive(false);
  scene().loadScene("editScannedTest");
}

void customSpellingLists::cancelEdit() {
  object("alert").setActive(false);
}

// --- Deleting ------------------------------------------------------------------------------------

// A list and its results are a parent's work: deleting asks a grown-up first (the parental gate)
// and then whether to keep it, Keep being the default.
void customSpellingLists::deleteList(GameObject& button) {
  const std::string* list = listOfRow(button);
  if (list == nullptr) return;
  // Arms confirmDelete(). Both answers empty the name again, so an empty one means that no delete
  // is pending.
  listToDelete_ = *list;
  selectedList = *list;
  component<Text>("deleteListName").setText(*list);
  // The name is already in the panel's text by now, because the panel can open without coming back
  // through this method.
  guard(object("deleteAlert"));
}

void customSpellingLists::keepList() {
  object("deleteAlert").setActive(false);
  listToDelete_.clear();
}

void customSpellingLists::confirmDelete() {
  object("deleteAlert").setActive(false);
  // A second tap, or one that comes after Keep, finds the name empty and deletes nothing.
  if (listToDelete_.empty()) return;
  // After a failure the steps below still run, and start() then shows whatever names the store
  // still holds.
  if (!store().deleteList(login::selectedChild, listToDelete_))
    services().log->error("The list could not be deleted: the store did not take the change");
  listToDelete_.clear();
  // These words may belong to the list just deleted.
  correctCustomWordscurrentList.clear();
  currentCustomSpellingListWords.clear();
  // The screen starts again from the saved names; the rows are rebound and the last removed.
  start();
}

// --- Copying -------------------------------------------------------------------------------------

void customSpellingLists::copyList(GameObject& button) {
  const std::string* list = listOfRow(button);
  if (list == nullptr) return;
  // Sets selectedList, which copylisttouser() reads when a profile is tapped.
  loadCurrentList(*list);
  object("numofusersAlert").setActive(true);
  Text& text = component<Text>("numofusersText");
  GameObject& buttons = object("userbuttonsimage");
  // One name is the selected child alone, so a copy needs at least two.
  const bool others = login::names.size() >= 2;
  buttons.setActive(others);
  if (!others) {
    text.setText(scripts("You don't have any other users to copy list to"));
    return;
  }
  text.setText(ui("Copy this list to"));
  // The buttons userButton1 to userButton4 stand for slots 0 to 3. With three names and the second
  // one selected, buttons 1 and 3 are shown, and 2 and 4 are hidden.
  for (std::size_t slot = 0; slot < 4; ++slot) {
    GameObject& profile = object("userButton" + std::to_string(slot + 1));
    const bool other = slot < login::names.size() && login::names[slot] != login::selectedChild;
    profile.setActive(other);
    if (other) profile.get<Text>()->setText(login::names[slot]);
  }
  // Closes the gap left by the selected child: in that example button 3 moves to k = 1, 88 units
  // from the anchor.
  lineUpShown(buttons, kProfileStep);
}

void customSpellingLists::copylisttouser(GameObject& button) {
  std::size_t slot = 0;
  try {
    // The tag is the zero-based index into login::names: userButton1 shows names[0], so it needs
    // the tag "0".
    slot = std::stoul(button.tag());
  } catch (...) {
    // stoul() throws on a tag that is no number or is too large; this value makes the check below
    // refuse it.
    slot = login::names.size();
  }
  if (slot >= login::names.size()) {
    scene().reportError("a profile button carries the tag \"" + button.tag() + "\", no profile");
    return;
  }
  const std::string& target = login::names[slot];
  CustomListStore lists = store();
  otherusercustomListNames = lists.listNames(target);
  const CustomListStore::Result result = lists.copyList(login::selectedChild, target, selectedList);
  if (result != CustomListStore::Result::Done) {
    // The panel stays open with the reason as its text, so another profile can be tapped or the
    // panel closed.
    component<Text>("numofusersText")
        .setText(scripts(std::string(CustomListStore::messageKey(result))));
    return;
  }
  // Read again so that the names include the new copy.
  otherusercustomListNames = lists.listNames(target);
  object("numofusersAlert").setActive(false);
  component<AudioSource>("copiedAudio").play();
  // The empty first text hides button 1, which leaves OK on button 2 to close the alert.
  showAlert(scripts("listCopiedTo") + " " + target, "", nullptr, ui("OK"));
}

void customSpellingLists::closeusersAlertClicked() {
  object("numofusersAlert").setActive(false);
}

// --- The alert -----------------------------------------------------------------------------------

// The alert with its text and buttons; a button without a text is hidden. Button 1 does only what
// it is given here; button 2 closes the alert.
void customSpellingLists::showAlert(const std::string& text, const std::string& yes,
                                    void (customSpellingLists::*onYes)(), const std::string& no) {
  object("alert").setActive(true);
  object("alert").findDescendant("alertText")->get<Text>()->setText(text);
  GameObject& first = object("alertButton1");
  first.setActive(!yes.empty());
  component<Text>("alertButton1Text").setText(yes);
  Button& button = *first.get<Button>();
  // The alerts share this button, so the listeners of the one before must go. Otherwise, after one
  // cancelled edit, OK on the next would run okToEdit() twice.
  button.onClick.removeAllListeners();
  if (onYes != nullptr) button.onClick.addListener([this, onYes] { (this->*onYes)(); });
  object("alertButton2").setActive(!no.empty());
  component<Text>("alertButton2Text").setText(no);
}

void customSpellingLists::closeAlertClicked() {
  object("alert").setActive(false);
}

// With no button a panel nobody can close would hold the screen, so this one has OK.
void customSpellingLists::noMailConfiguredAlert() {
  showAlert(scripts("You don't have mail configured on this device"), "", nullptr, ui("OK"));
}

void customSpellingLists::guard(GameObject& panel) {
  parentalGate::guard(object("parentalAlert"), panel);
}

// --- Ways out ------------------------------------------------------------------------------------

void customSpellingLists::addList() {
  // The count is of the names start() read. Nothing here remembers an earlier request, so from the
  // threshold on each tap asks again.
  if (customListNames.size() >= kListsBeforeReview) services().device->requestReview();
  scene().loadScene("recordingTests");
}

void customSpellingLists::addSampleList() {
  scene().loadScene("sampleLists");
}

void customSpellingLists::gotoAvatarStore() {
  // Taken while this scene is still the current one, before the change is asked for.
  login::previousScene = scene().name();
  services().log->info("The avatar store opens from " + login::previousScene);
  scene().loadScene("avatarStore");
}

void customSpellingLists::backClicked() {
  scene().loadScene("choice");
}

void customSpellingLists::changeUser() {
  // Cleared before the login scene is asked for, so that the child who was playing no longer
  // counts as selected.
  login::selectedChild.clear();
  scene().loadScene("login");
}

}  // namespace quillby
