#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/webview/WebViews.hpp"

namespace quillby {

class Log;

// The desktop's web views: each one is the helper program, started with `command` (the helper
// and its arguments); `window` tells where the app's window lies on the desktop and how large it
// is, in the pixels the helper's window is placed in.
class HelperWebViews final : public WebViews {
 public:
  HelperWebViews(std::vector<std::string> command, std::function<DesktopArea()> window, Log& log);
  std::unique_ptr<WebView> open() override;
  DesktopArea desktopAreaOf(Rect canvas, Vec2 canvasSize) const override;

 private:
  std::vector<std::string> command_;
  std::function<DesktopArea()> window_;
  Log& log_;
};

}  // namespace quillby
