// The custom lists screen's sharing: a parent, past the parental gate, shares or emails a picture
// of the lists once the capture has written it.

#include <filesystem>
#include <system_error>

#include "core/login.hpp"
#include "lists/customSpellingLists.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ScreenCapture.hpp"

namespace quillby {

void customSpellingLists::askToShare(const std::string& question) {
  showAlert(question, scripts("Yes"), &customSpellingLists::sendEmail, scripts("No"));
  object("alert").setActive(false);
  guard(object("alert"));
}

void customSpellingLists::checkWithParentsToShare() {
  askToShare(scripts("Would you like to share spelling results?"));
}

void customSpellingLists::checkWithParentsToEmail() {
  askToShare(scripts("Would you like to send spelling results by email?"));
}

void customSpellingLists::sendEmail() {
  object("alert").setActive(false);
  std::error_code ignored;
  std::filesystem::remove(tempPath, ignored);
  if (services().capture == nullptr) {
    services().log->error("No screen capture: the lists' picture cannot be taken");
    return;
  }
  startRoutine(captureScreen());
}

// The next drawn frame (the alert and the gate already hidden) goes to the screenshot file; the
// frame handler shares it once the file is there.
Routine customSpellingLists::captureScreen() {
  const auto call = services().capture->captureNextFrame(tempPath);
  co_await endOfFrame();
  takingScreenshot = true;
  // The predicate holds a plain pointer: `call` in this frame keeps the call alive.
  const CaptureCall* waiting = call.get();
  co_await until([waiting] { return waiting->done(); });
  if (!call->written()) {
    services().log->error("The lists' picture could not be written: nothing is shared");
    takingScreenshot = false;
  }
}

void customSpellingLists::shareScreenshot() {
  const std::string subject = scripts("Spelling Progress For") + " " + login::selectedChild;
  if (!services().device->share(subject, subject, tempPath)) {
    noMailConfiguredAlert();
    return;
  }
  services().log->info("shared");
}

}  // namespace quillby
