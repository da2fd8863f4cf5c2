/*
 * Steps through the children of "pets" and sells the one on view. The counter is both the index of
 * the visible pet and the number stored on purchase, so the order of the children is the numbering
 * of the pets. start() has to fill the list before nextPet() can show anything. pickMe() writes
 * the preference store first and the app state in login only after that has succeeded.
 */
#include "core/petStore.hpp"

#include "core/login.hpp"
#include "platform/device/Analytics.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/PreferenceStore.hpp"

namespace quillby {

PetStore::PetStore() {
  handle("nextPet", &PetStore::nextPet);
  handle("pickMe", &PetStore::pickMe);
  handle("exitStore", &PetStore::exitStore);
}

void PetStore::start() {
  pets.clear();
  for (const auto& pet : object("pets").children()) pets.push_back(pet.get());
  if (static_cast<int>(pets.size()) != kPetCount)
    scene().reportError("the pet store needs ten pets under \"pets\"");
  // sit() shows a pet but hides none, so all are hidden before the first one sits.
  for (GameObject* pet : pets) pet->setActive(false);
  counter = 0;
  sit(0);
  services().analytics->logEvent("select_content", {{"content", "petstore"}});
  component<Text>("coinsText").setText(std::to_string(login::coinsCounter));
}

void PetStore::sit(int number) {
  if (number < 0 || number >= static_cast<int>(pets.size())) return;
  GameObject* pet = pets[static_cast<std::size_t>(number)];
  pet->setActive(true);
  if (auto* animator = pet->get<Animator>()) animator->setBool("sitdown", true);
}

void PetStore::nextPet() {
  if (pets.empty()) return;
  if (counter >= 0 && counter < static_cast<int>(pets.size()))
    pets[static_cast<std::size_t>(counter)]->setActive(false);
  // Wraps after the last pet: with ten pets, 9 is followed by 0.
  counter = counter < static_cast<int>(pets.size()) - 1 ? counter + 1 : 0;
  sit(counter);
}

void PetStore::pickMe() {
  // The store opens only with enough coins, but the purse must never go below zero.
  if (login::coinsCounter < kPetCost) {
    object("coinsAlert").setActive(true);
    component<Text>("coinsAlertText")
        .setText(services().localization->text("Scripts", "petinstructions"));
    return;
  }
  const std::string& c = login::selectedChild;
  PreferenceStore& store = *services().prefs;
  // The pet and its price land together: never a pet for nothing, nor coins paid for no pet.
  const bool bought = store.transaction([&] {
    store.setInt(c + "petsCounter", counter);
    store.setInt(c + "coins", login::coinsCounter - kPetCost);
  });
  // A failed write leaves purse, pet and scene as they were. After a good one the lines below
  // repeat it in memory: 70 coins become 20 in both places.
  if (!bought) return;
  login::petsCounter = counter;
  login::coinsCounter -= kPetCost;
  scene().loadScene(login::previousScene.empty() ? "choice" : login::previousScene);
}

void PetStore::exitStore() {
  scene().loadScene("avatarStore");
}

}  // namespace quillby
