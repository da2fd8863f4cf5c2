// The avatar lobby of a new child: the six preset characters, and the best game times rewritten
// to their six-entry form.

#include "core/login.hpp"

#include <array>

#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

namespace {

// The six-entry form of best game times: the first three entries kept, three zeros after.
std::vector<int> sixEntries(const std::vector<int>& stored) {
  // Starting from six zeros covers a short or empty stored list: {12, 9} becomes {12, 9, 0, 0, 0,
  // 0}. A list already in this form comes out unchanged if its last three entries are zero.
  std::vector<int> rewritten(6, 0);
  for (std::size_t i = 0; i < 3 && i < stored.size(); ++i) rewritten[i] = stored[i];
  return rewritten;
}

// The rows of kPresets fill these fields by position and they are all ints, so moving or inserting
// a field without changing each row would shift the looks silently.
struct PresetLook {
  int hair, hairMaterial, chest;
  int tshirtMaterial, sweaterMaterial, dressMaterial;  // -1: the preset keeps the current value
  int skin, feet, feetMaterial, eyes, teeth, legs, legsMaterial;
};

// The index of a row is the number in a lobby character's tag and also the number saved as
// "defaultAvatarNumber", so reordering the rows changes what saved numbers mean. Row 1, for
// example, gives hair 0 in material 0, chest 2 and sweater material 3, and keeps the T-shirt and
// dress materials.
constexpr std::array<PresetLook, 6> kPresets{{
    {0, 2, 5, 8, -1, -1, 3, 1, 9, 2, 3, 1, 14},
    {0, 0, 2, -1, 3, -1, 3, 1, 6, 3, 1, 1, 8},
    {3, 2, 3, 5, -1, -1, 3, 2, 0, 2, 2, 2, 7},
    {2, 0, 0, -1, -1, 15, 3, 2, 0, 2, 2, 2, 7},
    {4, 1, 2, -1, -1, 0, 1, 0, 4, 2, 3, 2, 4},
    {5, 0, 0, -1, -1, 2, 4, 1, 8, 3, 2, 2, 7},
}};

}  // namespace

// The child's name c is put straight in front of each key with no separator, so grade 1 of a child
// called Mia is kept under "MiabestGameTimesgrade1".
void login::rewriteBestGameTimes(const std::string& c) {
  ArrayPrefs prefs = arrayPrefs();
  // The screens that show these times read them again when they open.
  const auto rewrite = [&prefs](const std::string& key) {
    prefs.setIntArray(key, sixEntries(prefs.getIntArray(key, 0, 4)));
  };
  for (int grade = 1; grade <= 6; ++grade)
    rewrite(c + "bestGameTimesgrade" + std::to_string(grade));
  // The member takes over this child's lists, replacing those of a child chosen before.
  customListNames = prefs.getStringArray(c + "customListNames");
  // A custom list has one plain number per game instead of an array, so it is set to 0 and not
  // passed through sixEntries.
  for (const auto& list : customListNames)
    for (const char* game : {"3", "4", "5"})
      services().prefs->setInt(c + "bestGameTimes" + list + game, 0);
  for (const char* kind : {"basic", "addition", "subtraction"})
    for (int table = 1; table <= 12; ++table)
      rewrite(c + "bestGameTimes" + kind + std::to_string(table));
  // The advanced tables stop at 7 where the other kinds run to 12; forgetChild uses the same two
  // lengths.
  for (int table = 1; table <= 7; ++table)
    rewrite(c + "bestGameTimesadvanced" + std::to_string(table));
}

// Both submitClicked and nameClicked come here, and both settle defaultAvatarNumber first, because
// it decides whether the lobby stays open.
void login::goToAvatarLobby(GameObject& button) {
  object("uniquenamealert").setActive(false);
  object("readytolearn").setActive(false);
  selectedChild = label(button);
  nameButton = button.tag();
  // Kept so that selectAvatar can hand the same button back to nameClicked once a character is
  // picked.
  selectedButton_ = &button;
  GameObject& lobby = object("avatarLobby");
  lobby.setActive(true);
  // A child who already has a character skips the lobby and also the rewrite below, which would
  // set the custom list times to 0.
  if (defaultAvatarNumber != kNoCharacter) {
    lobby.setActive(false);
    return;
  }
  rewriteBestGameTimes(selectedChild);
}

// Applies the preset to the current look, saves it under the child's name and then goes on as if
// the child's name had been clicked again.
void login::selectAvatar(GameObject& character) {
  const int preset = tagNumber(character);
  // The tag becomes an index into kPresets, so a number outside 0 to 5 is reported and leaves the
  // look, the store and the open lobby as they were.
  if (preset < 0 || preset >= static_cast<int>(kPresets.size())) {
    scene().reportError("a lobby character carries the tag \"" + character.tag() +
                        "\", not a preset number");
    return;
  }
  const std::string& c = selectedChild;
  PreferenceStore& store = *services().prefs;
  defaultAvatarNumber = preset;
  const PresetLook& look = kPresets[static_cast<std::size_t>(preset)];
  // The presets have no columns for a hat or glasses, so whatever was worn before is taken off
  // here.
  currentHatIndex = currentHatMaterial = currentGlassesMaterial = 0;
  hatOn = glassesOn = false;
  currentHairIndex = look.hair;
  currentHairMaterial = look.hairMaterial;
  currentChestIndex = look.chest;
  if (look.tshirtMaterial >= 0) currentTshirtMaterial = look.tshirtMaterial;
  if (look.sweaterMaterial >= 0) currentSweaterMaterial = look.sweaterMaterial;
  if (look.dressMaterial >= 0) currentDressMaterial = look.dressMaterial;
  currentSkin = look.skin;
  currentFeetIndex = look.feet;
  currentFeetMaterial = look.feetMaterial;
  currentEyes = look.eyes;
  currentTeeth = look.teeth;
  currentLegsIndex = look.legs;
  currentLegsMaterial = look.legsMaterial;

  ArrayPrefs prefs = arrayPrefs();
  // One transaction holds the whole look, so the character number is not saved without the clothes
  // that belong to it.
  store.transaction([&] { savePresetLook(c, prefs, store); });
  object("avatarLobby").setActive(false);
  // This must follow the save: nameClicked reads "defaultAvatarNumber" back from the store, and
  // without a saved number it would open the lobby again instead of the "choice" scene.
  if (selectedButton_ != nullptr) nameClicked(*selectedButton_);
}

// Writes the members as they stand, so selectAvatar has to set them before it calls this.
void login::savePresetLook(const std::string& c, ArrayPrefs& prefs, PreferenceStore& store) {
  store.setInt(c + "defaultAvatarNumber", defaultAvatarNumber);
  prefs.setBool(c + "glassesOn", glassesOn);
  prefs.setBool(c + "hatOn", hatOn);
  // Each key is the child's name followed by the member's own name; renaming a string here would
  // cut the link to values already saved.
  const std::pair<const char*, int> saved[] = {{"currentHatMaterial", currentHatMaterial},
                                               {"currentHatIndex", currentHatIndex},
                                               {"currentGlassesMaterial", currentGlassesMaterial},
                                               {"currentSweaterMaterial", currentSweaterMaterial},
                                               {"currentLegsMaterial", currentLegsMaterial},
                                               {"currentLegsIndex", currentLegsIndex},
                                               {"currentHairMaterial", currentHairMaterial},
                                               {"currentTeeth", currentTeeth},
                                               {"currentEyes", currentEyes},
                                               {"currentHairIndex", currentHairIndex},
                                               {"currentShirtMaterial", currentShirtMaterial},
                                               {"currentFeetMaterial", currentFeetMaterial},
                                               {"currentFeetIndex", currentFeetIndex},
                                               {"currentChestIndex", currentChestIndex},
                                               {"currentDressMaterial", currentDressMaterial},
                                               {"currentTshirtMaterial", currentTshirtMaterial},
                                               {"currentSkin", currentSkin}};
  for (const auto& [key, value] : saved) store.setInt(c + key, value);
}

}  // namespace quillby
