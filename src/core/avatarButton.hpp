#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/Material.hpp"
#include "platform/engine/Behaviour.hpp"

namespace quillby {

class Text;
class characterSelection;

// The avatar component of every screen that shows the child's character: it dresses the chosen
// preset character from the child's saved look, plays its animations, and (in the avatar store)
// changes parts and colours and saves the look for coins.
//
// Part lists are filled from the characters under the scene's `characterSelection` by the part
// names of the wardrobe file (field "wardrobe", default "art/characters/wardrobe.json"), which
// also holds the material lists. Indices that point outside a list never read outside it.
class avatarButton final : public Behaviour {
 public:
  static constexpr int kLookCost = 50;

  // One character's part lists.
  struct CharacterParts {
    std::vector<GameObject*> hats, hair, feet, chest, legs;
  };

  // Part lists: characters[0] holds boy A's lists (TKBoyAhats, TKBoyAHair...), [5] girl C's.
  std::array<CharacterParts, 6> characters;
  std::vector<GameObject*> heads, glasses;

  // Material lists.
  std::array<MaterialList, 6> skinMaterials;  // boy A, B, C, girl A, B, C
  MaterialList eyeMaterials, teethMaterials, shirtMaterials, TshirtMaterials, SweaterMaterials,
      dressMaterials, legsMaterials, AfeetMaterials, BfeetMaterials, CfeetMaterials, hatAMaterials,
      hatBMaterials, glassesMaterials;
  std::array<MaterialList, 5> boyHairMaterials, girlHairMaterials;  // styles A to E
  MaterialList boyFhairMaterials, girlFhairMaterials;

  // The coins notice of the avatar store.
  GameObject* coinsAlert = nullptr;
  Text* stringRef1 = nullptr;

  // Current indices.
  int legsCounter = 0, chestCounter = 0, hairCounter = 0, feetCounter = 0, hatCounter = 0;
  int eyeCounter = 0, teethCounter = 0, skinMaterialCounter = 0, legsMaterialCounter = 0,
      feetMaterialCounter = 0, shirtMaterialCounter = 0, tshirtMaterialCounter = 0,
      sweaterMaterialCounter = 0, dressMaterialCounter = 0, hairMaterialCounter = 0,
      hatMaterialCounter = 0, glassesCounter = 0;

  avatarButton();
  void configure(const BehaviourFields& fields) override;
  void start() override;

  // The avatar component of a scene, if it has one.
  static avatarButton* in(const Scene& scene);

  // Loader and animations.
  void getdefaultCharacter();
  void changeAction(const std::string& animation);
  void stopAction();

  // Part appliers.
  void changeLegs();
  void changeChest();
  void changeHair();
  void changeFeet();
  void changeHat();
  void toggleGlasses();
  // Material appliers.
  void changeEyeMaterial();
  void changeTeethMaterial();
  void changeSkinMaterial();
  void changeLegsMaterial();
  void changeFeetMaterial();
  void changeChestMaterial();
  void changeHairMaterial();
  void changeHatMaterial();
  void changeGlasses();
  // Material setters: the shown object of that name in the chosen character gets `material` in
  // `slot` of its renderer (skinned parts, and the plain renderer of glasses).
  void setMaterial(std::string_view partName, int slot, const Material& material);
  void setPlainMaterial(std::string_view partName, int slot, const Material& material);

  // Dressing-room handlers of the avatar store.
  void nextLegs();
  void nextChest();
  void NextHair();
  void nextFeet();
  void nextEyeMaterial();
  void nextTeethMaterial();
  void nextSkinMaterial();
  void nextLegsMaterial();
  void nextFeetMaterial();
  void nextChestMaterial();
  void nextHairMaterial();
  void nextHat();
  void nextHatMaterial();
  void toggleHat();
  void nextGlasses();
  void goBack();
  void addPet();

  // The chosen preset (login's), or -1 while none is chosen.
  int character() const;
  bool isGirl() const { return character() >= 3; }
  // Parts filled once the characters are known (at start, or at the first call that needs them).
  bool ready();

 private:
  void loadWardrobe();
  CharacterParts& parts();
  void saveLook();
  void showCoinsNotice(const std::string& table, const std::string& key);
  const MaterialList* chestListFor(const GameObject& part, int** index);

  std::string wardrobeFile_ = "art/characters/wardrobe.json";
  std::string coinsAlertName_ = "coinsAlert";
  std::string stringRefName_ = "coinsAlertText";
  characterSelection* selection_ = nullptr;
  bool ready_ = false;
};

}  // namespace quillby
