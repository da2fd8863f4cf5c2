/*
 * Checks the sale of pets at fifty coins each, from the button in the avatar store through the
 * "Pets" scene and back. The purse and the chosen pet are held in login's static counters and in
 * the stored values, and the tests look at both. Coins are checked on entry to the pet store and
 * again at the pick, since the purse can change in between. The last test covers showPet, which
 * turns on one pet of a group and sets its pose.
 */
#include "core/petStore.hpp"

#include <gtest/gtest.h>

#include "core/avatarStoreFixture.hpp"
#include "core/petDisplay.hpp"
#include "platform/engine/Animator.hpp"

namespace quillby {
namespace {

class PetShop : public ::testing::Test, protected AvatarStoreRun {
 protected:
  PetStore& store() {
    return *dynamic_cast<PetStore*>(screen->engine().scene()->behaviourOfType("PetStore"));
  }
  GameObject& pet(int n) { return *screen->object("pets").child(static_cast<std::size_t>(n)); }
};

// Fifty is the lowest purse that works: 50 - 50 leaves 0. The next test has 49 and is turned away.
TEST_F(PetShop, WithExactlyFiftyCoinsThePetIsBoughtAndShownOnTheScreenBefore) {
  open(0, 50, "login");
  screen->tap("petButton");
  ASSERT_EQ(screen->sceneName(), "Pets");
  EXPECT_TRUE(pet(0).activeSelf());
  EXPECT_TRUE(pet(0).get<Animator>()->getBool("sitdown"));
  // Two presses move the choice from pet 0 to pet 2, and that index is what the pick saves in
  // petsCounter.
  screen->tap("nextPetButton");
  screen->tap("nextPetButton");
  EXPECT_FALSE(pet(0).activeSelf());
  EXPECT_TRUE(pet(2).activeSelf());
  screen->tap("pickMeButton");
  EXPECT_EQ(login::petsCounter, 2);
  EXPECT_EQ(stored("petsCounter"), 2);
  EXPECT_EQ(stored("coins"), 0);
  EXPECT_EQ(screen->sceneName(), "login");
  EXPECT_TRUE(screen->errors().empty()) << screen->errors().front();
}

TEST_F(PetShop, WithFewerCoinsThePetStoreStaysClosed) {
  open(0, 49);
  screen->tap("coinsAlertClose");  // the notice shows as the store opens
  screen->tap("petButton");
  EXPECT_EQ(screen->sceneName(), "avatarStore");
  EXPECT_EQ(screen->text("coinsAlertText"),
            screen->localization().text("Scripts", "petinstructions"));
}

TEST_F(PetShop, TenPressesOfNextComeBackToTheFirstPet) {
  open(0, 100);
  screen->tap("petButton");
  // The pets are numbered 0 to 9, so nine presses reach the last one and the tenth wraps round to
  // 0.
  for (int press = 0; press < 10; ++press) store().nextPet();
  EXPECT_EQ(store().counter, 0);
  for (int n = 0; n < 10; ++n) EXPECT_EQ(pet(n).activeSelf(), n == 0) << n;
}

TEST_F(PetShop, ThePetOwnedAlreadyStillCostsAndTheExitSpendsNothing) {
  // Index 0 is a real pet, not the absence of one; having none is stored as -1.
  login::petsCounter = 0;
  open(0, 120, "login");
  screen->tap("petButton");
  screen->tap("exitButton");
  EXPECT_EQ(screen->sceneName(), "avatarStore");
  EXPECT_EQ(stored("coins"), 120);
  EXPECT_EQ(login::previousScene, "login");
  screen->tap("petButton");
  screen->tap("pickMeButton");
  // Picking pet 0 again is charged like any other: 120 - 50 = 70.
  EXPECT_EQ(stored("coins"), 70);
  EXPECT_EQ(stored("petsCounter"), 0);
}

TEST_F(PetShop, APickNeverTakesThePurseBelowZero) {
  open(0, 50);
  screen->tap("petButton");
  login::coinsCounter = 30;  // spent elsewhere since the store opened
  // Fifty coins were enough to get in, but pickMe looks at the purse again. With 30 it takes no
  // coins, stores no pet and stays in the scene.
  store().pickMe();
  EXPECT_EQ(login::coinsCounter, 30);
  EXPECT_EQ(stored("petsCounter"), -1);
  EXPECT_EQ(screen->sceneName(), "Pets");
}

TEST_F(PetShop, TheAvatarStoreShowsAnOwnedPetSittingAndNoneWithoutOne) {
  login::petsCounter = 7;
  open(0);
  GameObject& place = screen->object("pet");
  GameObject& pets = screen->object("pets");
  EXPECT_TRUE(place.activeSelf());
  for (int n = 0; n < 10; ++n)
    EXPECT_EQ(pets.child(static_cast<std::size_t>(n))->activeSelf(), n == 7) << n;
  EXPECT_TRUE(pets.child(7)->get<Animator>()->getBool("sitdown"));
  // Index 10 is just past the last pet, so nothing is returned and the whole place is hidden.
  EXPECT_EQ(showPet(place, pets, 10, PetPose::Standing), nullptr);
  EXPECT_FALSE(place.activeSelf());
  GameObject* playing = showPet(place, pets, 4, PetPose::Playing);
  ASSERT_NE(playing, nullptr);
  EXPECT_EQ(playing->get<Animator>()->state(), "play");
}

}  // namespace
}  // namespace quillby
