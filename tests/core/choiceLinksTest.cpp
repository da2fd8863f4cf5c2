/*
 * Checks where the hub leads: outward pages, mail and share links, other scenes, and the small
 * panels and text field on the hub itself. The link rules are first tested alone on OutwardLinks,
 * with settings that hold nothing, then through taps on a loaded hub, where a recording device
 * keeps the opened addresses, shares and review requests. Sharing, rating and the other apps pass
 * through the parental gate first, so those tests solve its sum before they go on.
 */
#include <gtest/gtest.h>

#include "core/OutwardLinks.hpp"
#include "core/choice.hpp"
#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Text.hpp"
#include "platform/text/UriEscape.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// Neither source gives a value: the map is empty and the lookup answers nullopt for any name. The
// links therefore show their defaults.
Settings noSettings() {
  return Settings({}, [](const std::string&) { return std::optional<std::string>(); });
}

TEST(OutwardLinksTest, PagesFollowTheLocaleAndSettingsOverrideThem) {
  const Settings defaults = noSettings();
  const OutwardLinks links(defaults);
  // Four languages have a privacy page of their own; English and an empty locale share the plain
  // one. Terms and the share link differ for Swedish, while German terms fall back to the plain
  // page.
  const std::pair<const char*, const char*> privacy[] = {
      {"sv_SE", "https://quillby.app/sv/privacy"}, {"es_ES", "https://quillby.app/es/privacy"},
      {"fr_FR", "https://quillby.app/fr/privacy"}, {"de_DE", "https://quillby.app/de/privacy"},
      {"en_GB", "https://quillby.app/privacy"},    {"", "https://quillby.app/privacy"}};
  for (const auto& [locale, page] : privacy) EXPECT_EQ(links.privacyPage(locale), page) << locale;
  EXPECT_EQ(links.termsPage("sv_SE"), "https://quillby.app/sv/terms");
  EXPECT_EQ(links.termsPage("de_DE"), "https://quillby.app/terms");
  EXPECT_EQ(links.shareLink("sv_SE"), "https://quillby.app/sv");
  EXPECT_EQ(links.shareLink("en_AU"), "https://quillby.app");

  Settings own = noSettings();
  own.set("supportMail", "help@school.example");
  own.set("privacyPage", "https://school.example/p");
  own.set("termsPage", "");  // an empty setting keeps the default
  const OutwardLinks configured(own);
  // Called without a locale, the configured page is returned as it stands.
  EXPECT_EQ(configured.privacyPage(), "https://school.example/p");
  EXPECT_EQ(configured.termsPage(), "https://quillby.app/terms");
  // The subject is one query value: nothing in it can add to or end the link.
  EXPECT_EQ(configured.feedbackMail("Hi & bye?#x=1"),
            "mailto:help@school.example?subject=Hi%20%26%20bye%3F%23x%3D1");
  // Nor can the configured address: a second recipient or a header stays part of the address.
  own.set("supportMail", "help@school.example?cc=all@x.example&body=hi");
  // In the address the last @ stays literal, as the separator before the domain. The earlier @
  // becomes %40, ? becomes %3F, = becomes %3D and & becomes %26, so the one bare ? left is the one
  // that starts the subject.
  EXPECT_EQ(OutwardLinks(own).feedbackMail("Hi"),
            "mailto:help%40school.example%3Fcc%3Dall@x.example%26body%3Dhi?subject=Hi");
}

class HubScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.arrayPrefs().setBool("firstOpen", false);
    login::selectedChild = "Maya";
    screen.load("choice");
  }
  // Solves the gate as a parent would: it reads the two factors, multiplies them and taps the
  // digits in order, so 7 and 8 would give 56, key5 and then key6. The gate must be open already.
  // A failed ASSERT here leaves this helper but not the test that called it.
  void passGate() {
    auto* gate =
        dynamic_cast<parentalGate*>(screen.engine().scene()->behaviourOfType("parentalGate"));
    // The factors are read through this pointer below, so a missing gate has to stop the helper
    // here.
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(screen.shown("parentalAlert"));
    for (char digit : std::to_string(gate->start1 * gate->start2))
      screen.tap(std::string("key") + digit);
    screen.tap("checkKey");
    ASSERT_FALSE(screen.shown("parentalAlert"));
  }
  // A scene that does not exist yet is logged and the hub stays.
  bool opened(const std::string& scene) {
    return screen.sceneName() == scene ||
           screen.log().capturedContains(LogLevel::Error, "scene \"" + scene + "\"");
  }
  ScreenFixture screen;
};

TEST_F(HubScreen, ButtonsLeadToTheirScreensAndNoteTheActivity) {
  struct Case {
    const char* button;
    const char* scene;
    const char* testSelected;
    const char* content;  // analytics "select_content", or none
  };
  const Case cases[] = {
      {"providedListsButton", "spellingLists", "provided", "providedLists"},
      {"customListsButton", "customSpellingLists", "custom", "customLists"},
      {"mathsButton", "tablesMenu", "tables", "tables"},
      {"avatarStoreButton", "avatarStore", "", nullptr},
      {"backButton", "login", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A restart for each case clears what the one before left behind: the avatar store expects an
    // empty testSelected although the maths case set it to "tables".
    screen.restart("login");
    login::selectedChild = "Maya";
    screen.load("choice");
    // Loading the hub may log events too. The count taken before the tap is also the index of the
    // first event the tap adds, and the ASSERT_GT below guards that index.
    const auto eventsBefore = screen.analytics().events().size();
    screen.tap(c.button);
    EXPECT_TRUE(opened(c.scene));
    EXPECT_EQ(choice::testSelected, c.testSelected);
    const auto events = screen.analytics().events();
    if (c.content != nullptr) {
      ASSERT_GT(events.size(), eventsBefore);
      EXPECT_EQ(events[eventsBefore].name, "select_content");
      EXPECT_EQ(events[eventsBefore].parameters.at("content"), c.content);
    }
    if (std::string(c.scene) == "avatarStore") {
      // The store is told which scene it was opened from.
      EXPECT_EQ(login::previousScene, "choice");
    }
  }
}

TEST_F(HubScreen, BackToTheProfilesEndsAGameButKeepsTheChild) {
  auto& hub = *dynamic_cast<choice*>(screen.engine().scene()->behaviourOfType("choice"));
  login::playingAGame = true;
  // The game flag falls during the call itself, while the scene changes on the next frame.
  hub.returnToLogin();
  EXPECT_FALSE(login::playingAGame);
  EXPECT_EQ(login::selectedChild, "Maya");
  screen.frames(1);
  EXPECT_EQ(screen.sceneName(), "login");
}

TEST_F(HubScreen, SharingAsksAParentThenOffersTheMessageOnce) {
  const std::pair<const char*, const char*> cases[] = {{"en_US", "https://quillby.app"},
                                                       {"sv_SE", "https://quillby.app/sv"}};
  for (const auto& [locale, link] : cases) {
    SCOPED_TRACE(locale);
    // Emptied for each locale, so the count of one below belongs to this round.
    screen.device().shares.clear();
    // Just the static field changes, without a reload, so the link has to follow its value at the
    // time of sharing. The texts are looked up through the screen's own localization and match
    // whatever its language.
    login::localeVal = locale;
    screen.tap("share");
    screen.tap("gateClose");  // a first try given up: the question is asked again
    screen.tap("share");
    // The question and its two buttons are filled in as soon as share is tapped, before the gate
    // is solved.
    EXPECT_EQ(screen.text("alertText"),
              screen.localization().text("Scripts",
                                         "Would you like to share this app with other parents?"));
    EXPECT_EQ(screen.text("alertButton1Text"), screen.localization().text("Scripts", "Yes"));
    EXPECT_EQ(screen.text("alertButton2Text"), screen.localization().text("Scripts", "No"));
    passGate();
    EXPECT_TRUE(screen.shown("alert"));
    screen.tap("alertButton1");
    ASSERT_EQ(screen.device().shares.size(), 1u);
    const std::string subject = screen.localization().text(
        "Scripts", "Check out this app for kids spelling and tables homework!");
    EXPECT_EQ(screen.device().shares[0].subject, subject);
    // The shared text repeats the subject, then a space and the link for the locale.
    EXPECT_EQ(screen.device().shares[0].text, subject + " " + link);
    EXPECT_FALSE(screen.shown("alert"));
  }
  EXPECT_TRUE(screen.log().capturedContains(LogLevel::Info, "Share result: "));

  screen.tap("share");
  passGate();
  screen.tap("alertButton2");  // "No"
  EXPECT_FALSE(screen.shown("alert"));
  // The one share is left from the Swedish round; "No" adds none.
  EXPECT_EQ(screen.device().shares.size(), 1u);
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(HubScreen, LinksOpenTheirPagesAndTheStoreLinksWaitForTheGate) {
  struct Case {
    const char* opener;  // shown on the hub; empty when the link is on the hub itself
    const char* link;
    const char* url;
  };
  // Kept in a named string because the table below stores a bare pointer into it, which must stay
  // valid until the loop ends.
  const std::string feedback =
      "mailto:hello@quillby.app?subject=" +
      escapeUriComponent(screen.localization().text("Scripts", "Spelling Android Feedback"));
  const Case cases[] = {
      {"", "feedbackButton", feedback.c_str()},
      {"", "privacyButton", "https://quillby.app/privacy"},
      {"", "termsButton", "https://quillby.app/terms"},
      {"ratefeedbackButton", "rateButton", "https://quillby.app/rate"},
      {"otherAppsButton", "skerrowImage", "https://quillby.app/apps/skerrow"},
      {"otherAppsButton", "lumbrixImage", "https://quillby.app/apps/lumbrix"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    screen.device().openedUrls.clear();
    // The first three links open straight from the hub; the others sit on panels that appear after
    // the gate.
    if (*c.opener != '\0') {
      screen.tap(c.opener);
      passGate();
    }
    screen.tap(c.link);
    EXPECT_EQ(screen.device().openedUrls, std::vector<std::string>{c.url});
    // Following the rate link closes its alert, whereas the panel of other apps can stay open and
    // is closed by hand so that the next opener can be tapped.
    EXPECT_FALSE(screen.shown("rateAlert"));
    if (screen.shown("skerrowAlert")) screen.tap("otherAppsCancel");
  }
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(HubScreen, PanelsOpenAndClose) {
  screen.tap("wordsButton");
  EXPECT_TRUE(screen.shown("wordsFromOurUsers"));
  screen.tap("wordsClose");
  EXPECT_FALSE(screen.shown("wordsFromOurUsers"));
  screen.tap("ratefeedbackButton");
  passGate();
  screen.tap("rateClose");
  EXPECT_FALSE(screen.shown("rateAlert"));
  // Closing a panel opens no page.
  EXPECT_TRUE(screen.device().openedUrls.empty());
}

TEST_F(HubScreen, ClosingTheStreakAlertAsksForAReviewEachTime) {
  auto& hub = *dynamic_cast<choice*>(screen.engine().scene()->behaviourOfType("choice"));
  for (int time = 1; time <= 2; ++time) {
    // No streak is due here, so the alert is switched on by hand. The request counter must rise by
    // one per closing: 1, then 2.
    screen.object("returnAlert").setActive(true);
    hub.closeReturnToLearn();
    EXPECT_FALSE(screen.shown("returnAlert"));
    EXPECT_EQ(screen.device().reviewRequests, time);
  }
}

TEST_F(HubScreen, TheKeyboardsSpaceAndBackspaceEditTheField) {
  auto& hub = *dynamic_cast<choice*>(screen.engine().scene()->behaviourOfType("choice"));
  InputField& field = *screen.object("userName").get<InputField>();
  struct Case {
    std::string before;
    std::size_t caret;
    bool space;
    std::string after;
  };
  // A space is refused in an empty field, and on the prompt text it clears the field. Backspace
  // removes the character before the caret: "cat" with the caret at 1 becomes "at", and at 0
  // nothing changes.
  const Case cases[] = {
      {"", 0, true, ""},
      {screen.localization().text("Scripts", "Enter first word..."), 5, true, ""},
      {"cat", 3, true, "cat "},
      {"a", 1, false, ""},
      {"cat", 3, false, "ca"},
      {"cat", 1, false, "at"},
      {"cat", 0, false, "cat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + (c.space ? " + space" : " + backspace"));
    field.setText(c.before);
    // The caret is a position in the current text, so it is set after the text.
    field.setCaretPosition(c.caret);
    c.space ? hub.spaceClicked() : hub.backspaceClicked();
    EXPECT_EQ(field.text(), c.after);
  }
  field.setText("cat");
  field.setCaretPosition(3);
  hub.spaceClicked();
  // The caret moves past the inserted space, from 3 to 4, so that typing goes on behind it.
  EXPECT_EQ(field.caretPosition(), 4u);
}

// The field and its two keys are on the hub, where a child can reach them.
TEST_F(HubScreen, TheFieldAndItsKeysCanBeReachedAndUsed) {
  screen.tap("userName");
  screen.type("cat");
  screen.tap("fieldSpaceKey");
  EXPECT_EQ(screen.field("userName"), "cat ");
  screen.tap("fieldBackspaceKey");
  // "cat " has four characters: the first backspace takes the space, the second the t.
  screen.tap("fieldBackspaceKey");
  EXPECT_EQ(screen.field("userName"), "ca");
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby
