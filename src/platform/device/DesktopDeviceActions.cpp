/*
 * Hands mail, links and files to the desktop's helper programs, each started as a separate
 * process. Both public actions that open something build an argument list and pass it to `start`,
 * whose true result means only that the helper was launched, not that it succeeded.
 */
#include "platform/device/DesktopDeviceActions.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/engine/Log.hpp"

extern char** environ;

namespace quillby {

bool DesktopDeviceActions::start(const std::vector<std::string>& arguments,
                                 const std::string& what) {
  // These pointers borrow from `arguments`, which must outlive the spawn call; the closing null
  // marks the end of the list.
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    log_.error("The desktop cannot open " + what + ": " + arguments[0] + " is missing");
    return false;
  }
  // Reap the helper when it ends, without making the screen wait for it.
  std::thread([child] {
    // The exit status is collected only to clear the ended process away. `child` is captured by
    // value because `start` returns before the wait ends.
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  log_.info("Handed " + what + " to the desktop");
  return true;
}

bool DesktopDeviceActions::share(const std::string& subject, const std::string& text,
                                 const std::filesystem::path& attachment) {
  std::vector<std::string> arguments{"xdg-email", "--utf8", "--subject", subject, "--body", text};
  if (!attachment.empty()) {
    arguments.push_back("--attach");
    arguments.push_back(attachment.string());
  }
  return start(arguments, "the mail program");
}

bool DesktopDeviceActions::openUrl(const std::string& url) {
  // Only web pages and mail links: anything else could name a local program or file.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 &&
      url.rfind("mailto:", 0) != 0) {
    log_.error("Refused to open a link that is not a web page or mail address");
    return false;
  }
  return start({"xdg-open", url}, "a link");
}

bool DesktopDeviceActions::requestReview() {
  log_.info("No app store is available on this desktop to rate the app");
  return false;
}

}  // namespace quillby
