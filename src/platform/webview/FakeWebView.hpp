#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/webview/WebViews.hpp"

namespace quillby {

// Web views for tests: each view opened records what the screen asked of it in a shared record
// that outlives it, and reports the events a test queues. `unavailable` makes open() fail.
class FakeWebViews final : public WebViews {
 public:
  struct Record {
    std::vector<std::string> loads;
    std::vector<std::string> scripts;
    int backs = 0;
    DesktopArea placed;
    int margins[4] = {0, 0, 0, 0};  // left, top, right, bottom
    int zoom = 0;
    bool shown = false;
    bool open = false;  // the view exists (it ends with its screen)
    std::vector<WebViewEvent> pending;
  };

  bool unavailable = false;
  // The desktop window the canvas is shown in.
  DesktopArea window{100, 50, 1280, 800};

  std::unique_ptr<WebView> open() override;
  DesktopArea desktopAreaOf(Rect canvas, Vec2 canvasSize) const override {
    return desktopAreaIn(window, canvas, canvasSize);
  }

  // The last view opened (or the one open now); empty before any.
  Record& last() { return *last_; }
  int opened() const { return opened_; }
  // A page finished loading in the open view, as the page's own links or `load` lead there.
  void finishLoading(const std::string& address) {
    last_->pending.push_back({WebViewEvent::Kind::Loaded, address});
  }
  void report(WebViewEvent event) { last_->pending.push_back(std::move(event)); }

 private:
  std::shared_ptr<Record> last_ = std::make_shared<Record>();
  int opened_ = 0;
};

class FakeWebView final : public WebView {
 public:
  explicit FakeWebView(std::shared_ptr<FakeWebViews::Record> record) : record_(std::move(record)) {
    record_->open = true;
  }
  ~FakeWebView() override { record_->open = false; }

  void load(const std::string& address) override { record_->loads.push_back(address); }
  void goBack() override { ++record_->backs; }
  void runScript(const std::string& script) override { record_->scripts.push_back(script); }
  void place(int x, int y, int width, int height) override {
    record_->placed = {x, y, width, height};
  }
  void setMargins(int left, int top, int right, int bottom) override {
    const int margins[4] = {left, top, right, bottom};
    std::copy(std::begin(margins), std::end(margins), record_->margins);
  }
  void setZoom(int percent) override { record_->zoom = percent; }
  void show() override { record_->shown = true; }
  std::vector<WebViewEvent> takeEvents() override { return std::exchange(record_->pending, {}); }

 private:
  std::shared_ptr<FakeWebViews::Record> record_;
};

inline std::unique_ptr<WebView> FakeWebViews::open() {
  if (unavailable) return nullptr;
  last_ = std::make_shared<Record>();
  ++opened_;
  return std::make_unique<FakeWebView>(last_);
}

}  // namespace quillby
