// The parents' links of the profile screen: privacy, terms, the feedback mail and the words
// from our users.

#include "core/login.hpp"

#include "core/OutwardLinks.hpp"
#include "platform/localization/Localization.hpp"

namespace quillby {

void login::gotToPrivacy() {
  openOutwardLink(*services().device, *services().log,
                  OutwardLinks(*services().settings).privacyPage(localeVal), "privacy page");
}

void login::gotToEULA() {
  openOutwardLink(*services().device, *services().log,
                  OutwardLinks(*services().settings).termsPage(localeVal), "terms of use");
}

void login::sendEmail() {
  const std::string subject = services().localization->text("Scripts", "Spelling Android Feedback");
  openOutwardLink(*services().device, *services().log,
                  OutwardLinks(*services().settings).feedbackMail(subject), "feedback mail");
}

void login::showWordsFromOurUsers() {
  object("wordsFromOurUsers").setActive(true);
}

void login::closeWordsFromOurUsers() {
  object("wordsFromOurUsers").setActive(false);
}

}  // namespace quillby
