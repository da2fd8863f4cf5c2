/*
 * Dresses the character chosen for the selected child. Set-up runs once, on start or on the first
 * call that needs it: it finds the scene's characterSelection, then reads the wardrobe file into
 * part lists per character and colour lists shared through the members. Loading a child's look
 * copies stored indexes into the counters and calls the matching change methods in a fixed order,
 * with hat and glasses last because they depend on flags read on the way. The login statics supply
 * the character number and many of the fallbacks, and receive the hat and glasses flags.
 */
#include "core/avatarButton.hpp"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/avatarParts.hpp"
#include "core/characterSelection.hpp"
#include "core/login.hpp"
#include "platform/art/AnimationPlayer.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/prefs/ArrayPrefs.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

using namespace avatarParts;

namespace {

using nlohmann::json;

// A missing list gives an empty one. An entry whose colour cannot be parsed is dropped, so the
// entries after it move down one index.
MaterialList readMaterials(const json& materials, const std::string& name) {
  MaterialList list;
  for (const auto& entry : materials.value(name, json::array())) {
    const auto colour = parseHexColour(entry.value("colour", std::string()));
    if (colour) list.push_back({entry.value("name", std::string()), *colour});
  }
  return list;
}

// Names that are not strings or match no descendant are skipped, so a position in the result can
// be lower than the position in the wardrobe file.
std::vector<GameObject*> findParts(GameObject& character, const json& names) {
  std::vector<GameObject*> parts;
  for (const auto& name : names)
    if (name.is_string())
      if (GameObject* part = character.findDescendant(name.get<std::string>()))
        parts.push_back(part);
  return parts;
}

}  // namespace

avatarButton::avatarButton() {
  // Registered through a lambda that drops the handler argument, since this method takes none.
  registerHandler("getdefaultCharacter", [this](const HandlerArgument&) { getdefaultCharacter(); });
  handle("changeAction", &avatarButton::changeAction);
  handle("stopAction", &avatarButton::stopAction);
  handle("changeLegs", &avatarButton::changeLegs);
  handle("changeChest", &avatarButton::changeChest);
  handle("changeHair", &avatarButton::changeHair);
  handle("changeFeet", &avatarButton::changeFeet);
  handle("changeHat", &avatarButton::changeHat);
  handle("toggleGlasses", &avatarButton::toggleGlasses);
  handle("changeEyeMaterial", &avatarButton::changeEyeMaterial);
  handle("changeTeethMaterial", &avatarButton::changeTeethMaterial);
  handle("changeSkinMaterial", &avatarButton::changeSkinMaterial);
  handle("changeLegsMaterial", &avatarButton::changeLegsMaterial);
  handle("changeFeetMaterial", &avatarButton::changeFeetMaterial);
  handle("changeChestMaterial", &avatarButton::changeChestMaterial);
  handle("changeHairMaterial", &avatarButton::changeHairMaterial);
  handle("changeHatMaterial", &avatarButton::changeHatMaterial);
  handle("changeGlasses", &avatarButton::changeGlasses);
  handle("nextLegs", &avatarButton::nextLegs);
  handle("nextChest", &avatarButton::nextChest);
  handle("NextHair", &avatarButton::NextHair);
  handle("nextFeet", &avatarButton::nextFeet);
  handle("nextEyeMaterial", &avatarButton::nextEyeMaterial);
  handle("nextTeethMaterial", &avatarButton::nextTeethMaterial);
  handle("nextSkinMaterial", &avatarButton::nextSkinMaterial);
  handle("nextLegsMaterial", &avatarButton::nextLegsMaterial);
  handle("nextFeetMaterial", &avatarButton::nextFeetMaterial);
  handle("nextChestMaterial", &avatarButton::nextChestMaterial);
  handle("nextHairMaterial", &avatarButton::nextHairMaterial);
  handle("nextHat", &avatarButton::nextHat);
  handle("nextHatMaterial", &avatarButton::nextHatMaterial);
  handle("toggleHat", &avatarButton::toggleHat);
  handle("nextGlasses", &avatarButton::nextGlasses);
  handle("goBack", &avatarButton::goBack);
  handle("addPet", &avatarButton::addPet);
}

// A field the layout leaves out keeps the member's present value.
void avatarButton::configure(const BehaviourFields& fields) {
  if (auto it = fields.find("wardrobe"); it != fields.end()) wardrobeFile_ = it->second;
  if (auto it = fields.find("coinsAlert"); it != fields.end()) coinsAlertName_ = it->second;
  if (auto it = fields.find("stringRef1"); it != fields.end()) stringRefName_ = it->second;
}

void avatarButton::start() {
  ready();
}

// Null when the scene has no such behaviour, so callers have to check the result.
avatarButton* avatarButton::in(const Scene& scene) {
  return dynamic_cast<avatarButton*>(scene.behaviourOfType("avatarButton"));
}

// Runs its work once, whoever calls first. The flag is set before the work, so a scene without a
// characterSelection is reported a single time and not searched again. The result is true on that
// path too; selection_ is what tells whether the selection was found.
bool avatarButton::ready() {
  if (ready_) return true;
  ready_ = true;
  selection_ = dynamic_cast<characterSelection*>(scene().behaviourOfType("characterSelection"));
  if (selection_ == nullptr) {
    scene().reportError("avatarButton finds no characterSelection in the scene");
    return true;
  }
  // Has to come before loadWardrobe, which walks the selection's characterList.
  selection_->collect();
  loadWardrobe();
  if (GameObject* notice = scene().find(coinsAlertName_)) coinsAlert = notice;
  if (GameObject* text = scene().find(stringRefName_)) stringRef1 = text->get<Text>();
  return true;
}

void avatarButton::loadWardrobe() {
  std::ifstream stream(services().assetFolder / wardrobeFile_, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  // Parsing with exceptions off turns bad text into a discarded value. A file that cannot be
  // opened leaves the text empty, which is discarded the same way, so both cases end in the one
  // report below and the lists stay empty.
  const auto document = json::parse(content.str(), nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    scene().reportError("wardrobe " + wardrobeFile_ + " cannot be read");
    return;
  }
  const json lists = document.value("lists", json::object());
  // Stops at the shorter of the two lists. Characters 0 to 2 take the "boy" parts and those from 3
  // on the "girl" parts, so the order of characterList matters.
  for (std::size_t n = 0; n < selection_->characterList.size() && n < characters.size(); ++n) {
    GameObject& character = *selection_->characterList[n];
    const json kind = lists.value(n < 3 ? "boy" : "girl", json::object());
    CharacterParts& own = characters[n];
    own.hats = findParts(character, kind.value("hats", json::array()));
    own.hair = findParts(character, kind.value("hair", json::array()));
    own.feet = findParts(character, kind.value("feet", json::array()));
    own.chest = findParts(character, kind.value("chest", json::array()));
    own.legs = findParts(character, kind.value("legs", json::array()));
    // Pushed even when null, unlike the parts above, so that the index in heads and glasses stays
    // the character's number.
    heads.push_back(character.findDescendant(kind.value("head", std::string())));
    glasses.push_back(character.findDescendant(kind.value("glasses", std::string())));
  }
  const json materials = document.value("materials", json::object());
  // Three boys, then three girls, the same split as the characters above. The loop is bounded by
  // skinMaterials, so a larger array there needs more names here.
  const char* skins[] = {"boyAskinMaterials",  "boyBskinMaterials",  "boyCskinMaterials",
                         "girlAskinMaterials", "girlBskinMaterials", "girlCskinMaterials"};
  for (std::size_t i = 0; i < skinMaterials.size(); ++i)
    skinMaterials[i] = readMaterials(materials, skins[i]);
  eyeMaterials = readMaterials(materials, "eyeMaterials");
  teethMaterials = readMaterials(materials, "teethMaterials");
  shirtMaterials = readMaterials(materials, "shirtMaterials");
  TshirtMaterials = readMaterials(materials, "TshirtMaterials");
  SweaterMaterials = readMaterials(materials, "SweaterMaterials");
  dressMaterials = readMaterials(materials, "dressMaterials");
  legsMaterials = readMaterials(materials, "legsMaterials");
  AfeetMaterials = readMaterials(materials, "AfeetMaterials");
  BfeetMaterials = readMaterials(materials, "BfeetMaterials");
  CfeetMaterials = readMaterials(materials, "CfeetMaterials");
  hatAMaterials = readMaterials(materials, "hatAMaterials");
  hatBMaterials = readMaterials(materials, "hatBMaterials");
  glassesMaterials = readMaterials(materials, "glassesMaterials");
  const std::string letters = "ABCDE";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    // One list per letter: i = 1 reads "boyBhairMaterials" and "girlBhairMaterials". The F lists
    // have members of their own and are read after the loop.
    boyHairMaterials[i] = readMaterials(materials, "boy" + letters.substr(i, 1) + "hairMaterials");
    girlHairMaterials[i] =
        readMaterials(materials, "girl" + letters.substr(i, 1) + "hairMaterials");
  }
  boyFhairMaterials = readMaterials(materials, "boyFhairMaterials");
  girlFhairMaterials = readMaterials(materials, "girlFhairMaterials");
}

// Gives -1 for a number outside 0 to 5, so callers can tell that no character is chosen.
int avatarButton::character() const {
  const int number = login::defaultAvatarNumber;
  return number >= 0 && number < 6 ? number : -1;
}

// With no valid character the caller gets a shared empty set, so lookups need no check of their
// own. It is emptied on each call, so nothing written to it by one caller reaches the next.
avatarButton::CharacterParts& avatarButton::parts() {
  static CharacterParts none;
  none = {};
  const int n = character();
  return n < 0 ? none : characters[static_cast<std::size_t>(n)];
}

// ---- Loader -------------------------------------------------------------------------------------

void avatarButton::getdefaultCharacter() {
  // This can be called as a handler before start has run, and the part lists must be filled first.
  ready();
  const std::string& c = login::selectedChild;
  const PreferenceStore& store = *services().prefs;
  ArrayPrefs prefs(*services().prefs, *services().log);
  // Keys are the child's name followed by the field: "Mia" reads "MiacurrentLegsIndex". Each
  // counter is set before the change call that follows it, as that call is given no index; keep
  // the pairs in this order.
  legsCounter = store.getInt(c + "currentLegsIndex", login::currentLegsIndex);
  changeLegs();
  chestCounter = store.getInt(c + "currentChestIndex", login::currentChestIndex);
  changeChest();
  hairCounter = store.getInt(c + "currentHairIndex", login::currentHairIndex);
  changeHair();
  feetCounter = store.getInt(c + "currentFeetIndex", login::currentFeetIndex);
  changeFeet();
  eyeCounter = store.getInt(c + "currentEyes", login::currentEyes);
  changeEyeMaterial();
  teethCounter = store.getInt(c + "currentTeeth", login::currentTeeth);
  changeTeethMaterial();
  skinMaterialCounter = store.getInt(c + "currentSkin", login::currentSkin);
  changeSkinMaterial();
  legsMaterialCounter = store.getInt(c + "currentLegsMaterial", login::currentLegsMaterial);
  changeLegsMaterial();
  feetMaterialCounter = store.getInt(c + "currentFeetMaterial", login::currentFeetMaterial);
  changeFeetMaterial();
  // The four kinds of top each have a stored colour. All four are loaded before the single change
  // call, and a missing key means 0 here instead of a login value.
  shirtMaterialCounter = store.getInt(c + "currentShirtMaterial", 0);
  tshirtMaterialCounter = store.getInt(c + "currentTshirtMaterial", 0);
  sweaterMaterialCounter = store.getInt(c + "currentSweaterMaterial", 0);
  dressMaterialCounter = store.getInt(c + "currentDressMaterial", 0);
  changeChestMaterial();
  hairMaterialCounter = store.getInt(c + "currentHairMaterial", login::currentHairMaterial);
  // Both flags are read before the hair colour is applied and default to false for a child with
  // nothing stored.
  login::glassesOn = prefs.getBool(c + "glassesOn", false);
  login::hatOn = prefs.getBool(c + "hatOn", false);
  changeHairMaterial();
  hatMaterialCounter = store.getInt(c + "currentHatMaterial", login::currentHatMaterial);
  if (login::hatOn) {
    hatCounter = store.getInt(c + "currentHat", login::currentHatIndex);
    // Hat 0 keeps colours up to 3 and hat 1 up to 4; a higher stored colour goes back to 0. Colour
    // 4 is thus reset with hat 0 but kept with hat 1. This has to happen before changeHat.
    if ((hatMaterialCounter >= 4 && hatCounter == 0) ||
        (hatMaterialCounter >= 5 && hatCounter == 1))
      hatMaterialCounter = 0;
    changeHat();
    // Hides the hair under the hat, falling back to the first hair when hairCounter matches none.
    // It follows changeHair and changeHat, so the hair ends up hidden whatever they showed.
    setShown(at(parts().hair, hairCounter) ? at(parts().hair, hairCounter) : at(parts().hair, 0),
             false);
  }
  if (login::glassesOn) {
    toggleGlasses();
    // The glasses were hidden as the screen started, so the flip shows them.
    login::glassesOn = true;
    glassesCounter = store.getInt(c + "currentGlassesMaterial", login::currentGlassesMaterial);
    changeGlasses();
  }
  // Set last, once the whole look has been applied.
  login::defaultcharacterloaded = true;
}

void avatarButton::changeAction(const std::string& animation) {
  // After a failed set-up this call returns at once and selection_ stays null, so the lookups
  // below test each step. With no character shown or no player, nothing happens; only an unknown
  // animation name is logged.
  if (selection_ == nullptr) ready();
  GameObject* shown = selection_ ? selection_->chosen() : nullptr;
  AnimationPlayer* player = shown ? shown->getInChildren<AnimationPlayer>() : nullptr;
  if (player == nullptr) return;
  if (!player->play(animation))
    services().log->error("the character has no animation \"" + animation + "\"");
}

void avatarButton::stopAction() {
  if (selection_ == nullptr) ready();
  // The same chain as in changeAction, silent when a link is missing.
  GameObject* shown = selection_ ? selection_->chosen() : nullptr;
  if (AnimationPlayer* player = shown ? shown->getInChildren<AnimationPlayer>() : nullptr)
    player->stop();
}

}  // namespace quillby
