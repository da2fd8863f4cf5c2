// The real web view helper under a virtual X server, against a local site with a sample page, a
// list's picture in the upload folder and its sentences file.
#include "platform/webview/HelperWebView.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <thread>

#include "lists/SampleListAddress.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/LocalHttpServer.hpp"

namespace quillby {
namespace {

using namespace std::chrono_literals;

// Serves the sample site and starts the helper process for each test; next then reads the helper's
// events in order. The test is skipped where the helper isn't built or xvfb-run is missing.
class HelperWebViewSite : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef QUILLBY_WEBVIEW_HELPER
    // A skip in SetUp also keeps the test body from running, so view is never used while it is
    // null.
    GTEST_SKIP() << "the web view helper is not built here (no WebKitGTK)";
#else
    if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "no xvfb-run";
    server.server.Get("/samples/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(
          "<html><body><a id='list' href='/wp-content/uploads/2022/08/grade2week5.png'>"
          "Grade 2, week 5</a></body></html>",
          "text/html");
    });
    server.server.Get(
        "/wp-content/uploads/2022/08/grade2week5.png",
        [](const httplib::Request&, httplib::Response& response) {
          // A 1 x 1 PNG.
          static const unsigned char png[] = {
              0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
              0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
              0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
              0x9C, 0x63, 0xF8, 0xFF, 0xFF, 0x3F, 0x00, 0x05, 0xFE, 0x02, 0xFE, 0xA7, 0x35, 0x81,
              0x84, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
          response.set_content(reinterpret_cast<const char*>(png), sizeof png, "image/png");
        });
    server.server.Get("/wp-content/uploads/2022/08/grade2week5.txt",
                      [](const httplib::Request&, httplib::Response& response) {
                        response.set_content("The cat sat.\nA dog ran.\n", "text/plain");
                      });
    server.start();
    log.startCapture();
    // The -a option makes xvfb-run pick a free display number before it runs the helper. The site
    // is already up and the log already capturing by now.
    view = std::make_unique<HelperWebView>(
        std::vector<std::string>{"xvfb-run", "-a", QUILLBY_WEBVIEW_HELPER}, log);
    ASSERT_TRUE(view->running());
#endif
  }

  // The next event of `kind` within twenty seconds (the first start of WebKit is slow); the
  // events before it are passed over.
  std::optional<WebViewEvent> next(WebViewEvent::Kind kind) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      // Events are moved into a queue kept between calls, so those after the one returned wait for
      // the next call.
      for (WebViewEvent& event : view->takeEvents()) pending.push_back(std::move(event));
      while (!pending.empty()) {
        WebViewEvent event = std::move(pending.front());
        pending.pop_front();
        if (event.kind == kind) return event;
        // Once the helper has ended, waiting out the deadline would be pointless. This comes after
        // the kind check, so Ended itself can be asked for.
        if (event.kind == WebViewEvent::Kind::Ended) return std::nullopt;
      }
      std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
  }

  std::deque<WebViewEvent> pending;
  Log log;
  LocalHttpServer server;
  // Declared last and so destroyed first, while the log it was given and the site still exist.
  std::unique_ptr<HelperWebView> view;
};

TEST_F(HelperWebViewSite, LoadsPagesFollowsAListsPictureGoesBackAndRunsScripts) {
  // No command is sent before the helper has reported Ready.
  ASSERT_TRUE(next(WebViewEvent::Kind::Ready));
  view->place(0, 0, 800, 600);
  view->setMargins(5, 100, 5, 0);
  view->setZoom(100);
  view->show();
  view->load(server.url("/samples/"));
  auto loaded = next(WebViewEvent::Kind::Loaded);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->text, server.url("/samples/"));

  view->runScript("document.getElementById('list').textContent");
  const auto result = next(WebViewEvent::Kind::ScriptResult);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, "Grade 2, week 5");

  // Opening the list's picture is a finished load of the upload folder's address.
  view->runScript("document.getElementById('list').click(); 0");
  loaded = next(WebViewEvent::Kind::Loaded);
  ASSERT_TRUE(loaded);
  const std::string folder = server.url("/wp-content/uploads/2022/08/");
  const auto list = sampleListFile(loaded->text, folder);
  ASSERT_TRUE(list) << loaded->text;
  EXPECT_EQ(list->name, "grade2week5");
  EXPECT_EQ(list->sentencesAddress, folder + "grade2week5.txt");

  view->goBack();
  loaded = next(WebViewEvent::Kind::Loaded);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->text, server.url("/samples/"));

  // The window covers the placed area inside the margins, and no more.
  const std::string inside = "5,100 790x500";
  std::string area;
  // The window may take a while to settle, so the question is repeated up to 50 times. An older
  // script result still in the queue only costs one attempt, since it doesn't match.
  for (int attempt = 0; attempt < 50 && area != inside; ++attempt) {
    view->runScript(
        "window.screenX + ',' + window.screenY + ' ' + window.outerWidth + 'x' + "
        "window.outerHeight");
    const auto answer = next(WebViewEvent::Kind::ScriptResult);
    ASSERT_TRUE(answer);
    area = answer->text;
    if (area != inside) std::this_thread::sleep_for(100ms);
  }
  EXPECT_EQ(area, inside);

  // What the page posts to the quillby handler arrives here as a Message event with the posted
  // text.
  view->runScript("window.webkit.messageHandlers.quillby.postMessage('hello'); 0");
  const auto message = next(WebViewEvent::Kind::Message);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->text, "hello");
}

}  // namespace
}  // namespace quillby
