/*
 * Runs a web view as a child process and exchanges lines of JSON with it. The constructor joins a
 * socket to the child's standard input and a pipe to its standard output, then starts a thread
 * that runs readEvents until that output ends. Commands are written by send on the caller's
 * thread, while the reader thread queues events under mutex_ for takeEvents. When the start fails,
 * child_ stays at -1, and send and the destructor then do nothing.
 */
#include "platform/webview/HelperWebView.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/Log.hpp"

extern char** environ;

namespace quillby {
namespace {

using nlohmann::json;

// Parsing with exceptions off gives a discarded value for bad JSON. That is no object, so every
// field reads as empty and the line ends as a Log event instead of throwing on the reader thread.
WebViewEvent eventOf(const std::string& line) {
  const json event = json::parse(line, nullptr, false);
  const auto field = [&](const char* name) {
    const auto found = event.is_object() ? event.find(name) : event.end();
    return found != event.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  const std::string kind = field("event");
  if (kind == "ready") return {WebViewEvent::Kind::Ready, ""};
  if (kind == "loaded") return {WebViewEvent::Kind::Loaded, field("url")};
  if (kind == "message") return {WebViewEvent::Kind::Message, field("text")};
  if (kind == "script") return {WebViewEvent::Kind::ScriptResult, field("result")};
  if (kind == "log") return {WebViewEvent::Kind::Log, field("text")};
  return {WebViewEvent::Kind::Log, "a line from the web view that is no event"};
}

}  // namespace

HelperWebView::HelperWebView(std::vector<std::string> command, Log& log) : log_(log) {
  // The helper's input is a socket, so that a write after it has gone fails rather than raising
  // SIGPIPE in the app.
  int input[2];
  int output[2];
  if (command.empty() || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) return;
  if (pipe2(output, O_CLOEXEC) != 0) {
    close(input[0]);
    close(input[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The originals are close-on-exec and the copies made as 0 and 1 are not. A child that inherited
  // input[1] as well would never see its input end.
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  std::vector<char*> argv;
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The child's ends must be closed here too: while this process held output[1], the reader would
  // get no end of file after the helper exits.
  close(input[0]);
  close(output[1]);
  if (!started) {
    log_.error("The web view could not be started");
    close(input[1]);
    close(output[0]);
    return;
  }
  child_ = child;
  toHelper_ = input[1];
  fromHelper_ = output[0];
  reader_ = std::thread([this] { readEvents(); });
}

HelperWebView::~HelperWebView() {
  if (child_ <= 0) return;
  close(toHelper_);  // the helper ends when its input ends
  // The join comes before the close because the reader may still be blocked in read on
  // fromHelper_.
  reader_.join();
  close(fromHelper_);
  int status = 0;
  // Collects the exit status, so that no zombie process is left.
  waitpid(child_, &status, 0);
}

void HelperWebView::readEvents() {
  std::string pending;
  char buffer[4096];
  for (;;) {
    const ssize_t count = read(fromHelper_, buffer, sizeof buffer);
    if (count <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(count));
    // A read may stop inside a line or bring several. After "ab\ncd" the line "ab" is handled and
    // "cd" waits in pending for the next read.
    for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      WebViewEvent event = eventOf(pending.substr(0, end));
      pending.erase(0, end + 1);
      std::lock_guard lock(mutex_);
      events_.push_back(std::move(event));
    }
  }
  std::lock_guard lock(mutex_);
  events_.push_back({WebViewEvent::Kind::Ended, ""});
}

void HelperWebView::send(const std::string& line) {
  if (child_ <= 0) return;
  const std::string whole = line + "\n";
  std::size_t written = 0;
  // The socket may accept just part of the bytes, so the loop goes on from written until the
  // newline is out as well.
  while (written < whole.size()) {
    const ssize_t count =
        ::send(toHelper_, whole.data() + written, whole.size() - written, MSG_NOSIGNAL);
    if (count <= 0) {
      log_.error("The web view no longer listens");
      return;
    }
    written += static_cast<std::size_t>(count);
  }
}

void HelperWebView::load(const std::string& address) {
  send(json{{"op", "load"}, {"url", address}}.dump());
}
void HelperWebView::goBack() {
  send(json{{"op", "back"}}.dump());
}
void HelperWebView::runScript(const std::string& script) {
  send(json{{"op", "run"}, {"script", script}}.dump());
}
void HelperWebView::place(int x, int y, int width, int height) {
  send(json{{"op", "place"}, {"x", x}, {"y", y}, {"width", width}, {"height", height}}.dump());
}
void HelperWebView::setMargins(int left, int top, int right, int bottom) {
  send(json{{"op", "margins"}, {"left", left}, {"top", top}, {"right", right}, {"bottom", bottom}}
           .dump());
}
void HelperWebView::setZoom(int percent) {
  send(json{{"op", "zoom"}, {"percent", percent}}.dump());
}
void HelperWebView::show() {
  send(json{{"op", "show"}}.dump());
}

std::vector<WebViewEvent> HelperWebView::takeEvents() {
  std::lock_guard lock(mutex_);
  // The queue is emptied in the same locked step that hands it out, so an event is delivered once.
  return std::exchange(events_, {});
}

}  // namespace quillby
