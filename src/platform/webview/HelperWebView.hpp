#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/webview/WebView.hpp"

namespace quillby {

class Log;

// The web view of the desktop: the helper program quillby-webview (WebKitGTK), started with
// pipes to its standard input and output. Each command is one JSON object a line:
//   {"op":"load","url":...} {"op":"back"} {"op":"run","script":...} {"op":"show"}
//   {"op":"place","x":..,"y":..,"width":..,"height":..}
//   {"op":"margins","left":..,"top":..,"right":..,"bottom":..} {"op":"zoom","percent":..}
// and each event one JSON object a line: {"event":"ready"}, {"event":"loaded","url":...},
// {"event":"message","text":...}, {"event":"script","result":...}, {"event":"log","text":...}.
// Closing its input ends the helper; the object waits for it to exit.
class HelperWebView final : public WebView {
 public:
  // `command` is the helper and its arguments (a wrapper such as xvfb-run may come first).
  HelperWebView(std::vector<std::string> command, Log& log);
  ~HelperWebView() override;
  HelperWebView(const HelperWebView&) = delete;
  HelperWebView& operator=(const HelperWebView&) = delete;

  // The helper was started.
  bool running() const { return child_ > 0; }

  void load(const std::string& address) override;
  void goBack() override;
  void runScript(const std::string& script) override;
  void place(int x, int y, int width, int height) override;
  void setMargins(int left, int top, int right, int bottom) override;
  void setZoom(int percent) override;
  void show() override;
  std::vector<WebViewEvent> takeEvents() override;

 private:
  void send(const std::string& line);
  void readEvents();

  Log& log_;
  int child_ = -1;
  int toHelper_ = -1;
  int fromHelper_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<WebViewEvent> events_;
};

}  // namespace quillby
