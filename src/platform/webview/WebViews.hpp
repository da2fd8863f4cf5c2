#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Geometry.hpp"
#include "platform/webview/WebView.hpp"

namespace quillby {

// An area of the desktop in the pixels a web view is placed in.
struct DesktopArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const DesktopArea&) const = default;
};

// The platform's embedded web views: a screen opens one for as long as it shows a page, and asks
// where a part of its canvas lies on the desktop to place the view over it.
class WebViews {
 public:
  virtual ~WebViews() = default;
  // A new web view; nullptr when this platform cannot show one.
  virtual std::unique_ptr<WebView> open() = 0;
  // Where the canvas rect `canvas` (of a canvas of `canvasSize`) lies on the desktop.
  virtual DesktopArea desktopAreaOf(Rect canvas, Vec2 canvasSize) const = 0;
};

// Where `canvas` lies in a window at `window` showing a canvas of `canvasSize` scaled to fit it.
DesktopArea desktopAreaIn(DesktopArea window, Rect canvas, Vec2 canvasSize);

}  // namespace quillby
