/*
 * Opens web views by starting the stored command anew for each one, and maps canvas areas to the
 * desktop through the window callback.
 */
#include "platform/webview/HelperWebViews.hpp"

#include "platform/engine/Log.hpp"
#include "platform/webview/HelperWebView.hpp"

namespace quillby {

HelperWebViews::HelperWebViews(std::vector<std::string> command,
                               std::function<DesktopArea()> window, Log& log)
    : command_(std::move(command)), window_(std::move(window)), log_(log) {}

std::unique_ptr<WebView> HelperWebViews::open() {
  if (command_.empty()) return nullptr;
  auto view = std::make_unique<HelperWebView>(command_, log_);
  if (!view->running()) return nullptr;
  return view;
}

DesktopArea HelperWebViews::desktopAreaOf(Rect canvas, Vec2 canvasSize) const {
  // Without a callback the window counts as zero-sized at the origin, which scales the result to
  // zero as well.
  return desktopAreaIn(window_ ? window_() : DesktopArea{}, canvas, canvasSize);
}

}  // namespace quillby
