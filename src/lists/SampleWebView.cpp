#include "lists/SampleWebView.hpp"

#include "core/OutwardLinks.hpp"
#include "lists/WebViewObject.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/net/AddressForLog.hpp"

namespace quillby {
namespace {

// The page leaves the screen's bar in sight: it stands 5 pixels in from the sides and starts a
// sixth of the window's height down.
constexpr int kSideMargin = 5;
constexpr int kBarShare = 6;
constexpr int kTextZoomPercent = 100;

}  // namespace

std::string webViewAddress(std::string_view address) {
  std::string sent;
  for (const char c : address) {
    if (c == ' ')
      sent += "%20";
    else
      sent += c;
  }
  return sent;
}

void SampleWebView::start() {
  listSelected = kNotSelected;
  Url = OutwardLinks(*services().settings).sampleListsPage();
  bridge_ = &component<WebViewObject>("WebViewObject");
  if (!bridge_->open([this](const std::string& address) { loaded(address); })) return;
  update();
  bridge_->setZoom(kTextZoomPercent);
  bridge_->show();
  bridge_->load(webViewAddress(Url));
}

// The window can move or change size at any time: the view follows the panel.
void SampleWebView::update() {
  if (bridge_ == nullptr) return;
  const Vec2 canvas = scene().canvasSize();
  const int screenHeight = bridge_->desktopAreaOf({0, 0, canvas.x, canvas.y}).height;
  bridge_->placeOver(gameObject(), {kSideMargin, screenHeight / kBarShare, kSideMargin, 0});
}

void SampleWebView::loaded(const std::string& address) {
  services().log->info("The web view finished loading " + addressForLog(address));
  listSelected = address;
  bridge_->runScript("navigator.userAgent");
}

}  // namespace quillby
