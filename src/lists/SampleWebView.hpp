#pragma once

#include <string>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

class WebViewObject;

// The sample-list site in the web view: when its panel first shows (the gate answered), the web
// view opens over it, below the screen's own bar, and loads the sample-list page; each page that
// finishes loading becomes the page an import would take.
class SampleWebView final : public Behaviour {
 public:
  void start() override;
  void update() override;

  // A finished page load: the page an import takes; the page is asked for the browser's user
  // agent, which only reaches the log.
  void loaded(const std::string& address);

  // The sample-list page's address.
  std::string Url;

  static constexpr std::string_view kNotSelected = "notselected";
  // The address of the last page the web view finished loading.
  static inline std::string listSelected{kNotSelected};
  static void resetAppState() { listSelected = kNotSelected; }

 private:
  WebViewObject* bridge_ = nullptr;
};

// The page address as the web view is given it: every blank sent as "%20".
std::string webViewAddress(std::string_view address);

}  // namespace quillby
