// The onboarding pages of a first start.

#include "core/login.hpp"

#include "core/avatarButton.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Text.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/prefs/ArrayPrefs.hpp"

namespace quillby {

// Sets page_ to 1, the state from which nextPage counts.
void login::startOnboarding() {
  object("onboarding").setActive(true);
  page_ = 1;
  object("reviews").setActive(true);
  component<Text>("reviews").setText(services().localization->text("UI", "review1"));
}

void login::nextPage() {
  const Localization& localization = *services().localization;
  // Each page's text is its own object, so that the pages share one text size.
  const auto turnTo = [&](int next, const char* reviewKey) {
    // The page to hide is taken as next - 1, so turnTo works only for a single step forward:
    // turnTo(3, ...) hides "onboardingText2" and shows "onboardingText3".
    object("onboardingText" + std::to_string(next - 1)).setActive(false);
    object("onboardingText" + std::to_string(next)).setActive(true);
    // Page 5 passes no key because the reviews are hidden there.
    if (reviewKey != nullptr)
      component<Text>("reviews").setText(localization.text("UI", reviewKey));
    object("onboardingImages" + std::to_string(next - 1)).setActive(false);
    object("onboardingImages" + std::to_string(next)).setActive(true);
    page_ = next;
  };
  switch (page_) {
    case 1:
      turnTo(2, "review7");
      break;
    case 2:
      turnTo(3, "review3");
      break;
    case 3:
      turnTo(4, "review5");
      // The outfit changes run only while page 4 is shown; the name given here is the one that
      // cancelInvoke uses when the page is left.
      invokeRepeating("changeClothes", 0, 1, [this] { changeClothes(); });
      break;
    case 4:
      cancelInvoke("changeClothes");
      turnTo(5, nullptr);
      object("reviews").setActive(false);
      object("readytolearn").setActive(languageSet == "English");
      break;
    case 5:
      // The flag is cleared in memory and in the preferences, then setupNames brings up the child
      // slots in place of the onboarding.
      firstOpen = false;
      arrayPrefs().setBool("firstOpen", false);
      object("onboarding").setActive(false);
      setupNames();
      break;
    default:
      break;
  }
}

void login::changeClothes() {
  if (outfitMaker_ == nullptr) return;
  outfitMaker_->ready();
  // A few steps along each wardrobe list, so that every call gives a different outfit.
  Random& random = *services().random;
  using Step = void (avatarButton::*)();
  // Each entry is a pointer to a member function, called on outfitMaker_ one to three times, since
  // the upper bound of range is not drawn. A draw of 2 for nextChest moves the chest two places
  // on.
  for (Step step :
       {&avatarButton::nextChest, &avatarButton::nextChestMaterial, &avatarButton::nextLegs,
        &avatarButton::nextLegsMaterial, &avatarButton::nextFeet, &avatarButton::nextFeetMaterial,
        &avatarButton::nextHairMaterial})
    for (int times = random.range(1, 4); times > 0; --times) (outfitMaker_->*step)();
}

}  // namespace quillby
