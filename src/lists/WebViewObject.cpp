/*
 * Wraps a web view that may be absent: open() obtains it, and the calls that steer it do nothing
 * while there is none. Each frame update() takes the view's events; finished loads go to the
 * callback given to open() and can start an import, while messages and script answers go to the
 * log. A view that ends or cannot be opened is dropped and the panel's notice tells the user.
 */
#include "lists/WebViewObject.hpp"

#include "core/OutwardLinks.hpp"
#include "lists/MobileScreenshot.hpp"
#include "lists/SampleListAddress.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"
#include "platform/net/HttpClient.hpp"

namespace quillby {

WebViewObject::WebViewObject() {
  handle("GoBack", &WebViewObject::GoBack);
}

WebViewObject::~WebViewObject() = default;

bool WebViewObject::open(std::function<void(const std::string&)> onLoaded) {
  loadedCallback_ = std::move(onLoaded);
  // Without this component on the camera, finished loads still reach the callback but start no
  // import.
  if (GameObject* camera = scene().find("Main Camera"))
    mobileScreenshot = camera->get<MobileScreenshot>();
  if (services().webViews != nullptr) view_ = services().webViews->open();
  if (!view_) {
    services().log->error("No web view can be shown here");
    ended();
    return false;
  }
  return true;
}

void WebViewObject::onDestroy() {
  // The helper ends with its screen.
  view_.reset();
}

void WebViewObject::ended() {
  view_.reset();
  component<Text>("webviewNotice").localize({"UI", "The sample lists cannot be shown here."});
}

DesktopArea WebViewObject::desktopAreaOf(Rect canvasRect) const {
  if (services().webViews == nullptr) return {};
  return services().webViews->desktopAreaOf(canvasRect, scene().canvasSize());
}

void WebViewObject::placeOver(const GameObject& panel, std::array<int, 4> margins) {
  if (!view_) return;
  const DesktopArea area = desktopAreaOf(scene().rectOf(panel));
  if (area != placed_) {
    placed_ = area;
    view_->place(area.x, area.y, area.width, area.height);
  }
  // The stored margins begin at -1, so the first real ones differ and are sent.
  if (margins != margins_) {
    margins_ = margins;
    view_->setMargins(margins[0], margins[1], margins[2], margins[3]);
  }
}

void WebViewObject::setZoom(int percent) {
  if (view_) view_->setZoom(percent);
}
void WebViewObject::show() {
  if (view_) view_->show();
}
void WebViewObject::load(const std::string& address) {
  if (view_) view_->load(address);
}
void WebViewObject::runScript(const std::string& script) {
  if (view_) view_->runScript(script);
}
void WebViewObject::GoBack() {
  if (view_) view_->goBack();
}

void WebViewObject::update() {
  if (!view_) return;
  for (const WebViewEvent& event : view_->takeEvents()) {
    switch (event.kind) {
      case WebViewEvent::Kind::Loaded:
        CallOnLoaded(event.text);
        break;
      case WebViewEvent::Kind::Message:
        services().log->info("The page says: " + event.text);
        break;
      case WebViewEvent::Kind::ScriptResult:
        services().log->info("The page answered: " + event.text);
        break;
      case WebViewEvent::Kind::Log:
        services().log->info("The web view: " + event.text);
        break;
      case WebViewEvent::Kind::Ready:
        break;
      case WebViewEvent::Kind::Ended:
        services().log->error("The web view has ended");
        return ended();
    }
    // The load callback is outside code and may have led to the view being dropped; the remaining
    // events are then left alone.
    if (!view_) return;
  }
}

void WebViewObject::CallOnLoaded(const std::string& address) {
  // The callback comes first because it records the address in SampleWebView::listSelected, where
  // getScreenshot() takes its page from. In the other order the import would take the page loaded
  // before.
  if (loadedCallback_) loadedCallback_(address);
  const std::string folder = OutwardLinks(*services().settings).sampleUploadFolder();
  if (mobileScreenshot != nullptr && isUploadAddress(address, folder))
    mobileScreenshot->getScreenshot();
}

}  // namespace quillby
