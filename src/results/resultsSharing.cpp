// The results screen's sharing: a parent, past the parental gate, shares or emails a screenshot
// of the results once the capture has written it whole.

#include <filesystem>
#include <system_error>

#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "platform/device/DeviceActions.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ScreenCapture.hpp"
#include "platform/engine/Text.hpp"
#include "results/results.hpp"

namespace quillby {

void results::checkWithParentsToShare() {
  askParents(scripts("Would you like to share spelling results?"));
}

void results::checkWithParentsToEmail() {
  askParents(scripts("Would you like to send spelling results by email?"));
}

void results::askParents(const std::string& question) {
  GameObject& alert = object("alert");
  alert.setActive(true);
  object("alertButton1").setActive(true);
  // One listener, however often the question is asked.
  Button& yes = component<Button>("alertButton1");
  yes.onClick.removeAllListeners();
  yes.onClick.addListener([this] { sendEmail(); });
  object("alertButton2").setActive(true);
  component<Text>("alertButton2Text").setText(scripts("No"));
  component<Text>("alertButton1Text").setText(scripts("Yes"));
  component<Text>("alertText").setText(question);
  parentalGate::guard(object("parentalAlert"), alert);
}

void results::sendEmail() {
  object("alert").setActive(false);
  if (tempPath.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(tempPath, ignored);
  startRoutine(takeScreenshot());
}

Routine results::takeScreenshot() {
  capture_ = services().capture->captureNextFrame(tempPath);
  co_await endOfFrame();
  takingScreenshot = true;
}

void results::shareWhenCaptured() {
  // The file is handed on only once the capture has written it whole.
  if (!takingScreenshot || tempPath.empty() || !capture_ || !capture_->written()) return;
  takingScreenshot = false;
  const std::string subject = scripts("Spelling Progress For") + " " + login::selectedChild;
  services().device->share(subject, subject, tempPath);
  services().log->info("shared");
}

}  // namespace quillby
