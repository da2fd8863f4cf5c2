// The avatar's appliers: each shows the chosen character's part that its index picks, or gives
// the shown parts the colour that its index picks; the loader and the avatar store call them.

#include <initializer_list>
#include <string_view>

#include "core/avatarButton.hpp"
#include "core/avatarParts.hpp"
#include "core/characterSelection.hpp"
#include "core/login.hpp"
#include "platform/art/SlotRenderer.hpp"
#include "platform/engine/GameObject.hpp"

namespace quillby {

using namespace avatarParts;

namespace {

// Names must match in full, so a longer name that merely contains one of the candidates does not
// count, unlike with nameContains.
bool isOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
  for (std::string_view candidate : names)
    if (name == candidate) return true;
  return false;
}

}  // namespace

// ---- Part appliers ------------------------------------------------------------------------------

void avatarButton::changeLegs() {
  // Picking legs restarts their material index at 0, even when the same legs are picked again.
  legsMaterialCounter = 0;
  auto& legs = parts().legs;
  if (at(legs, legsCounter) == nullptr) legsCounter = 0;
  showOnly(legs, legsCounter);
  // A girl's chest entry 0 is worn without legs. With legsCounter 2, showOnly shows entry 2 and
  // this line hides it again, but the counter stays 2, so changeChest can bring the same legs back
  // later.
  if (isGirl() && chestCounter == 0) setShown(at(legs, legsCounter), false);
  // A part just shown takes the character's current skin, so bare arms and knees match the face.
  changeSkinMaterial();
}

void avatarButton::changeChest() {
  auto& chest = parts().chest;
  auto& legs = parts().legs;
  if (at(chest, chestCounter) == nullptr) {
    showOnly(chest, 0);
  } else {
    showOnly(chest, chestCounter);
    // For girls the chest entry decides whether legs are seen: entry 0 hides the legs that
    // legsCounter picks, and the other entries show them. The legs index itself is not changed
    // here.
    if (isGirl()) {
      if (chestCounter == 0) {
        dressMaterialCounter = 0;
        changeChestMaterial();
        setShown(at(legs, legsCounter), false);
      } else if (chestCounter == 1) {
        if (character() == 3) {
          dressMaterialCounter = 0;
        } else {
          legsMaterialCounter = 0;
          shirtMaterialCounter = tshirtMaterialCounter = dressMaterialCounter =
              sweaterMaterialCounter = 0;
        }
        changeChestMaterial();
        setShown(at(legs, legsCounter), true);
      } else {
        setShown(at(legs, legsCounter), true);
      }
    }
  }
  // A newly picked chest part ends on entry 0 of its material list, whichever branch ran above. A
  // caller that wants another colour has to set the counter and call changeChestMaterial after
  // this method, not before.
  shirtMaterialCounter = tshirtMaterialCounter = sweaterMaterialCounter = dressMaterialCounter = 0;
  changeChestMaterial();
  changeSkinMaterial();
}

void avatarButton::changeHair() {
  auto& hair = parts().hair;
  // An index outside the list shows entry 0 and leaves hairCounter as it was.
  showOnly(hair, at(hair, hairCounter) ? hairCounter : 0);
}

void avatarButton::changeFeet() {
  auto& feet = parts().feet;
  // Only 0 to 2 are accepted, however long the list is: 3 becomes 0, and so does 2 when the list
  // has just two entries.
  if (feetCounter < 0 || feetCounter >= 3 || at(feet, feetCounter) == nullptr) feetCounter = 0;
  showOnly(feet, feetCounter);
}

void avatarButton::changeHat() {
  auto& hats = parts().hats;
  if (at(hats, hatCounter) == nullptr) hatCounter = 0;
  // A boy's hat is shown whatever login::hatOn says; a girl's is shown only while that flag is
  // set.
  if (!isGirl() || login::hatOn) setShown(at(hats, hatCounter), true);
  changeHatMaterial();
}

void avatarButton::toggleGlasses() {
  // The glasses list is indexed by character, one pair each. While no character is chosen the
  // index is -1, which gives null, and nothing is toggled.
  GameObject* own = at(glasses, character());
  if (own == nullptr) return;
  own->setActive(!own->activeSelf());
  login::glassesOn = own->activeSelf();
}

// ---- Material appliers --------------------------------------------------------------------------

void avatarButton::changeEyeMaterial() {
  // An index outside 0 to 3 goes back to 0, and the head keeps the material it has until the next
  // call.
  if (eyeCounter >= 4 || eyeCounter < 0) {
    eyeCounter = 0;
    return;
  }
  // The head's renderer holds skin in slot 0, eyes in slot 1 and teeth in slot 2.
  setSlot(at(heads, character()), 1, materialAt(eyeMaterials, eyeCounter));
}

void avatarButton::changeTeethMaterial() {
  if (teethCounter >= 4 || teethCounter < 0) {
    teethCounter = 0;
    return;
  }
  setSlot(at(heads, character()), 2, materialAt(teethMaterials, teethCounter));
}

void avatarButton::changeSkinMaterial() {
  const int n = character();
  // With no character chosen n is -1, which the cast below would turn into a huge index into a
  // six-entry array.
  if (n < 0) return;
  const Material* skin =
      materialAt(skinMaterials[static_cast<std::size_t>(n)], skinMaterialCounter);
  setSlot(at(heads, n), 0, skin);
  // Only shown parts get the skin, so this has to run again after another part is shown. Legs
  // named "LegsL" are passed over because changeLegsMaterial puts their own material in slot 0,
  // where skin would replace it.
  for (GameObject* part : parts().legs)
    if (isShown(part) && !nameContains(*part, "LegsL")) setSlot(part, 0, skin);
  for (GameObject* part : parts().chest)
    if (isShown(part)) setSlot(part, 0, skin);
}

// On the two short legs named here slot 0 carries skin, so their material goes to slot 1; other
// legs take it in slot 0.
void avatarButton::changeLegsMaterial() {
  const Material* material = materialAt(legsMaterials, legsMaterialCounter);
  for (GameObject* part : parts().legs)
    if (isShown(part))
      setSlot(part, isOneOf(part->name(), {"TKLegsSA", "TKLegsSB"}) ? 1 : 0, material);
}

// Each kind of shoe has its own list, but they share one index. With feetMaterialCounter 3, a
// shown "FeetB" part takes entry 3 of BfeetMaterials, or entry 0 if that list is shorter.
void avatarButton::changeFeetMaterial() {
  for (GameObject* part : parts().feet) {
    if (!isShown(part)) continue;
    if (nameContains(*part, "FeetA"))
      setSlot(part, 0, materialAt(AfeetMaterials, feetMaterialCounter));
    else if (nameContains(*part, "FeetB"))
      setSlot(part, 0, materialAt(BfeetMaterials, feetMaterialCounter));
    else if (nameContains(*part, "FeetC"))
      setSlot(part, 0, materialAt(CfeetMaterials, feetMaterialCounter));
  }
}

// The material list and index of a chest part by its name, or null for a part of no kind.
const MaterialList* avatarButton::chestListFor(const GameObject& part, int** index) {
  // The index comes back as a pointer to the member counter so that the caller can reset it. When
  // the result is null the pointer is left untouched.
  const std::string& name = part.name();
  if (isOneOf(name, {"TKShirtL", "TKShirtS"})) {
    *index = &shirtMaterialCounter;
    return &shirtMaterials;
  }
  if (isOneOf(name, {"TKTshirtLA", "TKTshirtLB", "TKTshirtS"})) {
    *index = &tshirtMaterialCounter;
    return &TshirtMaterials;
  }
  if (name == "TKSweater") {
    *index = &sweaterMaterialCounter;
    return &SweaterMaterials;
  }
  if (isGirl() && isOneOf(name, {"TKGDressL", "TKGDressS"})) {
    *index = &dressMaterialCounter;
    return &dressMaterials;
  }
  return nullptr;
}

// Colours the first shown part that has a material list, then stops; shown parts of no known kind
// are passed over. An index past the end of the list is written back as 0 into the member counter.
// The colour goes to slot 1, since changeSkinMaterial uses slot 0.
void avatarButton::changeChestMaterial() {
  for (GameObject* part : parts().chest) {
    if (!isShown(part)) continue;
    int* index = nullptr;
    const MaterialList* list = chestListFor(*part, &index);
    if (list == nullptr) continue;
    if (!hasMaterial(*list, *index)) *index = 0;
    setSlot(part, 1, materialAt(*list, *index));
    return;
  }
}

void avatarButton::changeHairMaterial() {
  // A hair part must be named with the prefix and exactly one letter. "TKGHairC" gives 'C' - 'A' =
  // 2, the third girl list.
  const std::string prefix = isGirl() ? "TKGHair" : "TKBHair";
  auto& lists = isGirl() ? girlHairMaterials : boyHairMaterials;
  for (GameObject* part : parts().hair) {
    if (!isShown(part)) continue;
    const std::string& name = part->name();
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const char letter = name.back();
    // There are five lists, so a letter outside A to E would index past the array.
    if (letter < 'A' || letter > 'E') continue;
    setSlot(part, 0,
            materialAt(lists[static_cast<std::size_t>(letter - 'A')], hairMaterialCounter));
  }
}

void avatarButton::changeHatMaterial() {
  // The index is recorded even while the hat is off.
  login::currentHatMaterial = hatMaterialCounter;
  if (!login::hatOn) return;
  // Entry 0 of the hats decides between the two lists: shown means "HatA", otherwise "HatB". An
  // empty list yields null, which must be caught before the dereference.
  if (isShown(at(parts().hats, 0))) {
    if (const Material* material = materialAt(hatAMaterials, hatMaterialCounter))
      setMaterial("HatA", 0, *material);
  } else if (const Material* material = materialAt(hatBMaterials, hatMaterialCounter))
    setMaterial("HatB", 0, *material);
}

void avatarButton::changeGlasses() {
  for (GameObject* pair : glasses) {
    if (!isShown(pair)) continue;
    if (!hasMaterial(glassesMaterials, glassesCounter)) glassesCounter = 0;
    if (const Material* material = materialAt(glassesMaterials, glassesCounter))
      setPlainMaterial(pair->name(), 0, *material);
  }
}

// Finds the part by name under the chosen character instead of through the part lists. Nothing
// happens without a selection, without a chosen character, or when the part or one of its parents
// is inactive.
void avatarButton::setMaterial(std::string_view partName, int slot, const Material& material) {
  GameObject* shown = selection_ ? selection_->chosen() : nullptr;
  GameObject* part = shown ? shown->findDescendant(partName) : nullptr;
  if (part != nullptr && part->activeInHierarchy()) setSlot(part, slot, &material);
}

void avatarButton::setPlainMaterial(std::string_view partName, int slot, const Material& material) {
  GameObject* shown = selection_ ? selection_->chosen() : nullptr;
  GameObject* part = shown ? shown->findDescendant(partName) : nullptr;
  if (part == nullptr || !part->activeInHierarchy()) return;
  // A skinned renderer is left alone here; setMaterial is the way to colour those.
  if (auto* renderer = part->getInChildren<SlotRenderer>(); renderer && !renderer->skinned)
    renderer->setMaterial(static_cast<std::size_t>(slot), material);
}

}  // namespace quillby
