#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quillby {

// What the embedded web view reports: a page that finished loading (with its address), a message
// a page's script posted, the result of a script run, or a line for the log.
struct WebViewEvent {
  enum class Kind { Ready, Loaded, Message, ScriptResult, Log, Ended };
  Kind kind = Kind::Log;
  std::string text;  // the address, the message, the result or the log line
};

// A web page shown over part of the window. Commands go out at once; events are collected on a
// thread of the view and taken by the screen each frame. The view ends with its object.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual void load(const std::string& address) = 0;
  virtual void goBack() = 0;
  virtual void runScript(const std::string& script) = 0;
  // The area of the desktop given to the view, in pixels, and the margins inside it: the page
  // covers the area inside the margins and leaves the margins to what lies under it.
  virtual void place(int x, int y, int width, int height) = 0;
  virtual void setMargins(int left, int top, int right, int bottom) = 0;
  // The text zoom, 100 for the page's own size.
  virtual void setZoom(int percent) = 0;
  virtual void show() = 0;
  // The events since the last call, in order.
  virtual std::vector<WebViewEvent> takeEvents() = 0;
};

}  // namespace quillby
