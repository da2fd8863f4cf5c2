/*
 * Scales a canvas rect to desktop pixels, each axis by its own ratio, and shifts it by the
 * window's corner.
 */
#include "platform/webview/WebViews.hpp"

#include <cmath>

namespace quillby {

DesktopArea desktopAreaIn(DesktopArea window, Rect canvas, Vec2 canvasSize) {
  if (canvasSize.x <= 0 || canvasSize.y <= 0) return {};
  const float scaleX = static_cast<float>(window.width) / canvasSize.x;
  const float scaleY = static_cast<float>(window.height) / canvasSize.y;
  // Edges are rounded rather than sizes, so touching rects stay touching: at scale 1.5, x 1 with
  // width 1 spans 2 to 3.
  const auto left = static_cast<int>(std::lround(canvas.x * scaleX));
  const auto top = static_cast<int>(std::lround(canvas.y * scaleY));
  const auto right = static_cast<int>(std::lround((canvas.x + canvas.width) * scaleX));
  const auto bottom = static_cast<int>(std::lround((canvas.y + canvas.height) * scaleY));
  return {window.x + left, window.y + top, right - left, bottom - top};
}

}  // namespace quillby
