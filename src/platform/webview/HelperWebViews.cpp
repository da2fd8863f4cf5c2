#include <cmath>

#include "platform/engine/Log.hpp"
#include "platform/webview/HelperWebView.hpp"
#include "platform/webview/WebViews.hpp"

namespace quillby {

DesktopArea desktopAreaIn(DesktopArea window, Rect canvas, Vec2 canvasSize) {
  if (canvasSize.x <= 0 || canvasSize.y <= 0) return {};
  const float scaleX = static_cast<float>(window.width) / canvasSize.x;
  const float scaleY = static_cast<float>(window.height) / canvasSize.y;
  const auto left = static_cast<int>(std::lround(canvas.x * scaleX));
  const auto top = static_cast<int>(std::lround(canvas.y * scaleY));
  const auto right = static_cast<int>(std::lround((canvas.x + canvas.width) * scaleX));
  const auto bottom = static_cast<int>(std::lround((canvas.y + canvas.height) * scaleY));
  return {window.x + left, window.y + top, right - left, bottom - top};
}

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
  return desktopAreaIn(window_ ? window_() : DesktopArea{}, canvas, canvasSize);
}

}  // namespace quillby
