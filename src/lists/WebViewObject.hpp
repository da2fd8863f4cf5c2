#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.hpp"
#include "platform/webview/WebViews.hpp"

namespace quillby {

class MobileScreenshot;

// The bridge to the platform's web view: it owns the view for as long as its screen lives,
// places it, takes its events each frame and writes the page's messages to the log. A finished
// load runs the screen's callback and, for a file of the sample lists' upload folder, starts an
// import.
class WebViewObject final : public Behaviour {
 public:
  WebViewObject();
  ~WebViewObject() override;
  void update() override;
  void onDestroy() override;

  // Opens the view, reporting each finished page load to `onLoaded`; false (and the panel's
  // notice says so) when this device cannot show one.
  bool open(std::function<void(const std::string&)> onLoaded);
  // Places the view over `panel`, with `margins` (left, top, right, bottom) in desktop pixels;
  // sent to the view only when something changed.
  void placeOver(const GameObject& panel, std::array<int, 4> margins);
  DesktopArea desktopAreaOf(Rect canvasRect) const;
  void setZoom(int percent);
  void show();
  void load(const std::string& address);
  void runScript(const std::string& script);

  void CallOnLoaded(const std::string& address);
  void GoBack();

  MobileScreenshot* mobileScreenshot = nullptr;

 private:
  void ended();

  std::unique_ptr<WebView> view_;
  std::function<void(const std::string&)> loadedCallback_;
  DesktopArea placed_;
  std::array<int, 4> margins_{-1, -1, -1, -1};
};

}  // namespace quillby
