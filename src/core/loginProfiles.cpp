// The profile screen's four child slots: naming a child, choosing one, and deleting one (behind the
// parental gate) with everything kept for it.

#include "core/login.hpp"

#include <filesystem>

#include "core/ChallengePost.hpp"
#include "core/ChildNames.hpp"
#include "core/Counters.hpp"
#include "core/parentalGate.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"
#include "platform/text/CaseMapping.hpp"

namespace quillby {

// Returns a reference, so assigning to the result renames the slot. Any number other than 1 to 3
// lands on name4, so callers must check a slot that comes from a tag first.
std::string& login::slotName(int slot) {
  switch (slot) {
    case 1:
      return name1;
    case 2:
      return name2;
    case 3:
      return name3;
    default:
      return name4;
  }
}

GameObject& login::slotInput(int slot) {
  return object("name" + std::to_string(slot) + "Input");
}
GameObject& login::slotButton(int slot) {
  return object("name" + std::to_string(slot) + "Button");
}

// A button without a text gives an empty name.
std::string login::label(GameObject& button) const {
  const Text* text = button.getInChildren<Text>();
  return text != nullptr ? text->text() : std::string();
}

void login::setLabel(GameObject& button, const std::string& text) {
  if (Text* label = button.getInChildren<Text>()) label->setText(text);
}

// Rebuilds names and the slot widgets from the four stored names. It relies on the filled slots
// running from 1 without a gap, which forgetChild restores after a deletion.
void login::setupNames() {
  names.clear();
  // As slots fill from 1, an empty first slot means that there are no children, so the screen goes
  // straight to typing the first name.
  if (!profileSlotFilled(1, name1)) {
    selectedChild.clear();
    slotButton(1).setActive(false);
    slotInput(1).setActive(true);
    slotInput(2).setActive(false);
    nameInput_ = &slotInput(1);
    component<InputField>("name1Input").activate();
    object("instructions").setActive(false);
  } else {
    int slot = 1;
    // The loop stops at the first empty slot. With two children it ends at slot 3, whose input
    // becomes nameInput_; with four it ends at 5 and there is no input left to offer.
    for (; slot <= 4 && profileSlotFilled(slot, slotName(slot)); ++slot) {
      slotInput(slot).setActive(false);
      slotButton(slot).setActive(true);
      setLabel(slotButton(slot), slotName(slot));
      names.push_back(slotName(slot));
    }
    nameInput_ = slot <= 4 ? &slotInput(slot) : nullptr;
  }
  object("addUserButton").setActive(!names.empty() && names.size() < 4);
  object("deleteUserButton").setActive(!names.empty());
}

void login::addUser() {
  const std::size_t children = names.size();
  // Slot 1 is opened by setupNames and there is no slot 5, so this handles only one to three
  // children. Two children open the input of slot 3.
  if (children < 1 || children > 3) return;
  GameObject& next = slotInput(static_cast<int>(children) + 1);
  next.setActive(true);
  nameInput_ = &next;
  if (auto* field = next.get<InputField>()) field->activate();
}

void login::openkeyboard(GameObject& field) {
  object("submitName").setActive(true);
  // submitClicked prefers this field to nameInput_, so the name is read from the field that was
  // last opened.
  userName_ = field.get<InputField>();
}

// The picker's four list buttons keep their layout names for the life of the screen: a child's
// name is only ever their label, so no lookup by name can land on a child's button.
void login::findPickerButtons() {
  for (int slot = 1; slot <= 4; ++slot)
    pickerButtons_[static_cast<std::size_t>(slot - 1)] =
        &object("userButton" + std::to_string(slot));
}

void login::hidePickerButtons() {
  for (GameObject* button : pickerButtons_)
    if (button != nullptr) button->setActive(false);
}

void login::displayNameAlert() {
  // The alert panel is shared with the delete picker, so the picker's buttons are hidden and its
  // heading replaced before it opens as a name warning.
  hidePickerButtons();
  component<Text>("uniquenametext").localize({"UI", "uniquenamealert"});
  object("uniquenamealert").setActive(true);
}

void login::closeuniquenameAlert() {
  object("uniquenamealert").setActive(false);
}

// The name becomes a prefix of preference keys and a folder name, so it must be a safe one and
// differ from the others by more than case: "mia" in slot 2 is refused when slot 1 holds "Mia".
// Only lower slots are compared, as slots are filled in order.
bool login::nameAccepted(const std::string& name, int slot) const {
  if (!isSafeChildName(name)) return false;
  const std::string lowered = toLowerText(name);
  for (int earlier = 1; earlier < slot; ++earlier)
    if (toLowerText(slotName(earlier)) == lowered) return false;
  return true;
}

// Checks the typed name, stores it in its slot and opens the avatar lobby for the new child. A
// refused name changes no slot.
void login::submitClicked() {
  InputField* field = userName_;
  if (field == nullptr && nameInput_ != nullptr) field = nameInput_->get<InputField>();
  if (field == nullptr) return;
  const std::string typed = field->text();
  if (typed.empty()) return displayNameAlert();
  const int slot = tagNumber(field->gameObject());
  // The order of the tests matters: the slot range is checked before nameAccepted, which uses the
  // slot as its loop bound.
  if (!hasChildNameLength(typed) || slot < 1 || slot > 4 || !nameAccepted(typed, slot)) {
    field->setText("");
    return displayNameAlert();
  }
  selectedChild = typed;
  GameObject& button = slotButton(slot);
  button.setActive(true);
  slotInput(slot).setActive(false);
  if (slot < 4) slotInput(slot + 1).setActive(true);
  slotName(slot) = typed;
  setLabel(button, typed);
  services().prefs->setString("name" + std::to_string(slot), typed);
  selectedButton_ = &button;
  // Clears the pet and character left over from another child; with an old character number still
  // set, goToAvatarLobby would close the lobby at once.
  petsCounter = kNoCharacter;
  defaultAvatarNumber = kNoCharacter;
  goToAvatarLobby(button);
  field->setText("");
}

// Loads the child's progress from the store and opens "choice", or the lobby if no character has
// been saved yet. The button's label is the source of the name, so it must match the stored slot
// name for the keys to be found.
void login::nameClicked(GameObject& button) {
  apphasbeeninitialised = true;
  selectedChild = label(button);
  const PreferenceStore& store = *services().prefs;
  const std::string& child = selectedChild;
  lastPlayedSpellingChallenge = store.getInt(child + "lastPlayedSpellingChallenge", 0);
  lastPlayedMultiplicationChallenge = store.getInt(child + "lastPlayedMultiplicationChallenge", 0);
  lastPlayedAdditionChallenge = store.getInt(child + "lastPlayedAdditionChallenge", 0);
  lastPlayedSubtractionChallenge = store.getInt(child + "lastPlayedSubtractionChallenge", 0);
  loadLastPlayedYears(store, child);
  defaultAvatarNumber = store.getInt(child + "defaultAvatarNumber", kNoCharacter);
  coinsCounter = storedCoins(store, child);
  if (defaultAvatarNumber != kNoCharacter) {
    scene().loadScene("choice");
  } else {
    goToAvatarLobby(button);
    object("uniquenamealert").setActive(false);
  }
}

// A child's profile holds its lists, recordings and progress: the picker opens only behind the
// parental gate, and the question after it defaults to Keep.
void login::deleteAUser() {
  // Hiding all the buttons first clears those left from a longer list: with two children, only the
  // first two are shown again below.
  hidePickerButtons();
  component<Text>("uniquenametext").localize({"UI", "selectusertodelete"});
  // The picker stays hidden while it is filled; the gate's continueOn is what shows it after a
  // right answer.
  object("uniquenamealert").setActive(false);
  for (std::size_t i = 0; i < names.size() && i < pickerButtons_.size(); ++i) {
    GameObject* listButton = pickerButtons_[i];
    if (listButton == nullptr) continue;
    setLabel(*listButton, names[i]);
    listButton->setActive(true);
  }
  parentalGate::guard(object("parentalAlert"), object("uniquenamealert"));
}

void login::displayDeleteWarning(GameObject& pickerButton) {
  object("deletealert").setActive(true);
  const int slot = tagNumber(pickerButton);
  // The name comes from the slot in the button's tag; a tag outside 1 to 4 leaves nameToDelete as
  // it was.
  if (slot >= 1 && slot <= 4) nameToDelete = slotName(slot);
  chosenPickerButton_ = &pickerButton;
}

void login::closedeleteAlert() {
  object("deletealert").setActive(false);
}

void login::clearChildFolder(const std::string& child) const {
  // The child's folder is data folder + "/" + name; only that folder's contents are removed, and
  // only for a name that cannot point anywhere else.
  if (!isSafeChildName(child)) {
    services().log->error("A child folder was not cleared: its name is not a plain folder name");
    return;
  }
  const auto folder = services().dataFolder / child;
  std::error_code error;
  // A child with no folder yet has nothing to remove, so this is not logged as an error.
  if (!std::filesystem::is_directory(folder, error)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::filesystem::remove_all(entry.path(), error);
    // A failed entry is logged and the loop goes on, so one stubborn file does not keep the
    // others.
    if (error) services().log->error("Could not remove " + entry.path().string());
  }
}

void login::deleteUser(GameObject& pickerButton) {
  // The picker button's tag is the slot of the child it lists (its label is only for show).
  const int chosenSlot = tagNumber(pickerButton);
  // A tag outside the slots, or an empty slot, closes the question and deletes nothing.
  if (chosenSlot < 1 || chosenSlot > 4 || !profileSlotFilled(chosenSlot, slotName(chosenSlot))) {
    object("deletealert").setActive(false);
    chosenPickerButton_ = nullptr;
    return;
  }
  // This must be a copy: forgetChild moves the next child's name into this slot, and a reference
  // would then make the remaining resets hit that child's keys.
  const std::string d = slotName(chosenSlot);
  PreferenceStore& store = *services().prefs;
  names.clear();
  nameToDelete = d;
  object("uniquenamealert").setActive(false);
  object("addUserButton").setActive(true);
  clearChildFolder(d);
  // The resets and the slot moves land as one: a deletion cut short leaves no half-moved slots.
  const bool deleted = store.transaction([&] { forgetChild(d, chosenSlot); });
  if (!deleted) services().log->error("The deletion of " + d + " could not be saved");
  object("deletealert").setActive(false);
  chosenPickerButton_ = nullptr;
  // Runs after the slots have moved, as it rebuilds names, cleared above, and the buttons from the
  // new slot names.
  setupNames();
}

// Called inside deleteUser's transaction. It resets the child's keys first, then closes the gap in
// the slots, and uses d and not the slot name throughout.
void login::forgetChild(const std::string& d, int chosenSlot) {
  ArrayPrefs prefs = arrayPrefs();
  PreferenceStore& store = *services().prefs;
  const std::vector<std::string> none;
  for (const char* level :
       {"Preschool", "Grade1", "Grade2", "Grade3", "Grade4", "Grade5", "Grade6"})
    prefs.setStringArray(d + "correctProvidedWords" + level, none);
  // The list names have to be read before they are emptied below, because they are part of the
  // keys of each list's words and results.
  customListNames = prefs.getStringArray(d + "customListNames");
  for (const auto& list : customListNames) {
    prefs.setStringArray(d + list + "correctCustomWords", none);
    prefs.setStringArray(d + list, none);
  }
  prefs.setStringArray(d + "customListNames", none);
  const std::vector<int> twelveZeros(12, 0), sevenZeros(7, 0);
  prefs.setIntArray(d + "bestTimesbasic", twelveZeros);
  prefs.setIntArray(d + "bestTimesaddition", twelveZeros);
  prefs.setIntArray(d + "bestTimessubtraction", twelveZeros);
  prefs.setIntArray(d + "bestTimesadvanced", sevenZeros);
  defaultAvatarNumber = kNoCharacter;

  // Compact the slots: every name after d moves up one; the last filled slot becomes empty.
  int lastFilled = chosenSlot;
  // With Ann, Ben and Cal in slots 1 to 3, deleting Ann puts Ben in 1 and Cal in 2 and leaves
  // lastFilled at 3. Deleting the last child in the row skips the loop, so lastFilled stays at the
  // chosen slot.
  for (int slot = chosenSlot; slot < 4 && profileSlotFilled(slot + 1, slotName(slot + 1)); ++slot) {
    slotName(slot) = slotName(slot + 1);
    store.setString("name" + std::to_string(slot), slotName(slot));
    setLabel(slotButton(slot), slotName(slot));
    lastFilled = slot + 1;
  }
  // An empty slot holds its own placeholder, such as "name3" for slot 3, in memory and in the
  // store.
  slotName(lastFilled) = "name" + std::to_string(lastFilled);
  store.setString("name" + std::to_string(lastFilled), slotName(lastFilled));
  // lastFilled is 1 only when the sole child was deleted; the first input is then emptied for a
  // new name.
  if (lastFilled == 1)
    if (auto* field = slotInput(1).get<InputField>()) field->setText("");
  int firstEmpty = 0;
  for (int slot = 1; slot <= 4; ++slot) {
    if (profileSlotFilled(slot, slotName(slot))) continue;
    slotButton(slot).setActive(false);
    if (firstEmpty == 0) firstEmpty = slot;
  }
  // Inputs beyond the first empty slot are hidden, so that names cannot be entered with a gap
  // before them. The first empty slot's own input is left as it is.
  for (int slot = firstEmpty + 1; firstEmpty > 0 && slot <= 4; ++slot)
    slotInput(slot).setActive(false);
  // Without this, a later child with the same name would be taken to have a character already when
  // nameClicked reads the store.
  store.setInt(d + "defaultAvatarNumber", kNoCharacter);
  store.setInt(d + "petsCounter", kNoCharacter);
}

}  // namespace quillby
