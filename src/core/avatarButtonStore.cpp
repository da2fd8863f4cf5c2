// The dressing-room handlers of the avatar store: cycling parts and colours, hats and glasses,
// saving the look for coins and the way to the pet store.
#include <string>

#include "core/avatarButton.hpp"
#include "core/avatarParts.hpp"
#include "core/login.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

using namespace avatarParts;

namespace {

// An empty list gives -1, and wrapped with that bound turns an index of 0 or more into 0, so
// cycling an empty list stays at 0 instead of counting up.
int lastIndex(const std::vector<GameObject*>& list) {
  return static_cast<int>(list.size()) - 1;
}
int lastIndex(const MaterialList& list) {
  return static_cast<int>(list.size()) - 1;
}

}  // namespace

void avatarButton::nextLegs() {
  // The bound is the list's length, so the index may reach it; the applier turns that into 0.
  legsCounter = wrapped(legsCounter, static_cast<int>(characters[0].legs.size()));
  changeLegs();
}

void avatarButton::nextChest() {
  // The first boy's or first girl's list sets the range for all three presets of that kind. While
  // no preset is chosen character() is -1, which takes the boy branch.
  chestCounter = wrapped(chestCounter, lastIndex(characters[isGirl() ? 3 : 0].chest));
  changeChest();
}

void avatarButton::NextHair() {
  // toggleHat hides the hair under a hat. Leaving hairCounter alone here lets it bring back the
  // same hair when the hat comes off.
  if (login::hatOn) return;
  hairCounter = wrapped(hairCounter, lastIndex(characters[0].hair));
  changeHair();
}

void avatarButton::nextFeet() {
  // The bound is fixed, so the index runs 0, 1, 2, 3, 0 whatever the length of the feet list.
  feetCounter = wrapped(feetCounter, 3);
  changeFeet();
}

void avatarButton::nextEyeMaterial() {
  eyeCounter = wrapped(eyeCounter, lastIndex(eyeMaterials));
  changeEyeMaterial();
}

void avatarButton::nextTeethMaterial() {
  teethCounter = wrapped(teethCounter, lastIndex(teethMaterials));
  changeTeethMaterial();
}

void avatarButton::nextSkinMaterial() {
  // Entry 4 sets the range for every preset, whichever skin list belongs to the chosen one.
  skinMaterialCounter = wrapped(skinMaterialCounter, lastIndex(skinMaterials[4]));
  changeSkinMaterial();
}

void avatarButton::nextLegsMaterial() {
  legsMaterialCounter = wrapped(legsMaterialCounter, lastIndex(legsMaterials));
  changeLegsMaterial();
}

void avatarButton::nextFeetMaterial() {
  for (GameObject* part : parts().feet) {
    if (!isShown(part)) continue;
    // The three lists share feetMaterialCounter, which is wrapped against the list of the shown
    // part. A 5 left over from a longer list becomes 0 in a list of four, since 5 is not below the
    // bound 3. The loop does not stop at a match, so one call moves one step only while a single
    // feet part is shown.
    const MaterialList* list = nameContains(*part, "FeetA")   ? &AfeetMaterials
                               : nameContains(*part, "FeetB") ? &BfeetMaterials
                               : nameContains(*part, "FeetC") ? &CfeetMaterials
                                                              : nullptr;
    if (list == nullptr) continue;
    feetMaterialCounter = wrapped(feetMaterialCounter, lastIndex(*list));
    setSlot(part, 0, materialAt(*list, feetMaterialCounter));
  }
}

void avatarButton::nextChestMaterial() {
  for (GameObject* part : parts().chest) {
    if (!isShown(part)) continue;
    int* index = nullptr;
    // chestListFor picks both the material list and the counter that belongs to this kind of
    // garment, so each kind keeps its own colour. It must set `index` whenever it returns a list,
    // because the pointer is dereferenced right after the null check.
    const MaterialList* list = chestListFor(*part, &index);
    if (list == nullptr) continue;
    *index = wrapped(*index, lastIndex(*list));
    // Chest parts take their colour in slot 1, while feet and hats use slot 0.
    setSlot(part, 1, materialAt(*list, *index));
    return;
  }
}

void avatarButton::nextHairMaterial() {
  // Cycles through three values, 0 to 2, independent of the hair style's material list.
  hairMaterialCounter = wrapped(hairMaterialCounter, 2);
  changeHairMaterial();
}

void avatarButton::nextGlasses() {
  glassesCounter = wrapped(glassesCounter, lastIndex(glassesMaterials));
  changeGlasses();
}

void avatarButton::toggleHat() {
  auto& hats = parts().hats;
  auto& hair = parts().hair;
  // An index outside the hair list falls back to the first hair. With an empty list this is null,
  // which setShown ignores.
  GameObject* shownHair = at(hair, hairCounter) ? at(hair, hairCounter) : at(hair, 0);
  if (!isGirl()) {
    // Boys use hat entry 0 only. The hat's visibility decides the direction and login::hatOn is
    // set from it, so a stale flag cannot reverse the toggle.
    const bool wearing = isShown(at(hats, 0));
    setShown(at(hats, 0), !wearing);
    setShown(shownHair, wearing);
    login::hatOn = !wearing;
    return;
  }
  // Girls have two hats, and either one showing counts as wearing a hat, so taking it off hides
  // both.
  if (isShown(at(hats, 0)) || isShown(at(hats, 1))) {
    setShown(at(hats, 0), false);
    setShown(at(hats, 1), false);
    setShown(shownHair, true);
    login::hatOn = false;
  } else {
    setShown(at(hats, 0), true);
    setShown(shownHair, false);
    // Putting a hat on starts with entry 0, so the index must follow even if entry 1 was worn
    // before.
    hatCounter = 0;
    login::hatOn = true;
  }
}

void avatarButton::nextHat() {
  auto& hats = parts().hats;
  if (isGirl() && login::hatOn) {
    // Read before the two calls below, since the first of them changes the visibility this depends
    // on.
    const bool hatA = isShown(at(hats, 0));
    setShown(at(hats, 0), !hatA);
    setShown(at(hats, 1), hatA);
    hatCounter = hatA ? 1 : 0;
    // The two hats have separate material lists, so a position in one means nothing in the other.
    hatMaterialCounter = 0;
  }
  changeHatMaterial();
}

void avatarButton::nextHatMaterial() {
  auto& hats = parts().hats;
  if (isGirl()) {
    if (!login::hatOn) return;
    // The visible hat, not hatCounter, selects the list and the part. With three materials and the
    // counter at 2, the next value is 0.
    const bool hatA = isShown(at(hats, 0));
    const MaterialList& list = hatA ? hatAMaterials : hatBMaterials;
    hatMaterialCounter = wrapped(hatMaterialCounter, lastIndex(list));
    setSlot(at(hats, hatA ? 0 : 1), 0, materialAt(list, hatMaterialCounter));
  } else {
    hatMaterialCounter = wrapped(hatMaterialCounter, lastIndex(hatAMaterials));
  }
  changeHatMaterial();
}

// Both targets may be null, and each is skipped on its own.
void avatarButton::showCoinsNotice(const std::string& table, const std::string& key) {
  if (coinsAlert != nullptr) coinsAlert->setActive(true);
  if (stringRef1 != nullptr) stringRef1->setText(services().localization->text(table, key));
}

// Copies the counters twice: into the login fields for the running game, and into the preferences
// under the child's name followed by the field name. A new part needs a line in both halves.
// goBack runs this inside its transaction, so the stored look and the coin price go together.
void avatarButton::saveLook() {
  const std::string& c = login::selectedChild;
  PreferenceStore& store = *services().prefs;
  ArrayPrefs prefs(store, *services().log);
  login::currentHatIndex = hatCounter;
  login::currentHatMaterial = hatMaterialCounter;
  login::currentEyes = eyeCounter;
  login::currentTeeth = teethCounter;
  login::currentHairIndex = hairCounter;
  login::currentChestIndex = chestCounter;
  login::currentHairMaterial = hairMaterialCounter;
  login::currentSkin = skinMaterialCounter;
  login::currentGlassesMaterial = glassesCounter;
  login::currentShirtMaterial = shirtMaterialCounter;
  login::currentTshirtMaterial = tshirtMaterialCounter;
  login::currentSweaterMaterial = sweaterMaterialCounter;
  login::currentDressMaterial = dressMaterialCounter;
  login::currentLegsIndex = legsCounter;
  login::currentLegsMaterial = legsMaterialCounter;
  login::currentFeetIndex = feetCounter;
  login::currentFeetMaterial = feetMaterialCounter;
  store.setInt(c + "currentHat", hatCounter);
  store.setInt(c + "currentHatMaterial", hatMaterialCounter);
  store.setInt(c + "currentEyes", eyeCounter);
  store.setInt(c + "currentTeeth", teethCounter);
  store.setInt(c + "currentHairIndex", hairCounter);
  store.setInt(c + "currentChestIndex", chestCounter);
  store.setInt(c + "currentHairMaterial", hairMaterialCounter);
  store.setInt(c + "currentSkin", skinMaterialCounter);
  // The hat and glasses flags are kept in login itself, so they only need storing.
  prefs.setBool(c + "hatOn", login::hatOn);
  prefs.setBool(c + "glassesOn", login::glassesOn);
  store.setInt(c + "currentGlassesMaterial", glassesCounter);
  store.setInt(c + "currentShirtMaterial", shirtMaterialCounter);
  store.setInt(c + "currentTshirtMaterial", tshirtMaterialCounter);
  store.setInt(c + "currentSweaterMaterial", sweaterMaterialCounter);
  store.setInt(c + "currentDressMaterial", dressMaterialCounter);
  store.setInt(c + "currentLegsIndex", legsCounter);
  store.setInt(c + "currentLegsMaterial", legsMaterialCounter);
  store.setInt(c + "currentFeetIndex", feetCounter);
  store.setInt(c + "currentFeetMaterial", feetMaterialCounter);
}

void avatarButton::goBack() {
  // A balance of exactly 50 is enough and leaves 0; with 49 the notice appears and the store stays
  // open.
  if (login::coinsCounter < kLookCost) {
    showCoinsNotice("UI", "change your avatar");
    return;
  }
  // The look and its price land together, before the store closes.
  PreferenceStore& store = *services().prefs;
  const bool bought = store.transaction([&] {
    saveLook();
    // Only the stored balance is lowered here. The counter in memory waits for the result, so a
    // transaction that returns false leaves it unchanged and the screen open.
    store.setInt(login::selectedChild + "coins", login::coinsCounter - kLookCost);
  });
  if (!bought) return;
  login::coinsCounter -= kLookCost;
  scene().loadScene(login::previousScene.empty() ? "choice" : login::previousScene);
}

void avatarButton::addPet() {
  // This only checks the balance; no coins are taken on the way to the pets.
  if (login::coinsCounter < kLookCost) {
    showCoinsNotice("Scripts", "petinstructions");
    return;
  }
  scene().loadScene("Pets");
}

}  // namespace quillby
