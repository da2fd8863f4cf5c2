// The sample-lists screen with the real web view helper under a virtual X server, against a local
// site: the sample page links to a list's picture in the upload folder, which has a sentences
// file beside it, and a local text recognition reads the picture. Opening the picture in the
// page imports the list with its words and sentences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/SampleWebView.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "platform/webview/HelperWebViews.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

constexpr const char* kSentences = "The cat sat on the mat.\nThe dog ran.\n";

// The desktop's web views, keeping the last one opened so that the test can act in its page as
// a parent would.
class WatchedWebViews final : public WebViews {
 public:
  explicit WatchedWebViews(std::vector<std::string> command, Log& log)
      : views_(
            std::move(command),
            [] {
              return DesktopArea{0, 0, 1280, 800};
            },
            log) {}
  std::unique_ptr<WebView> open() override {
    auto view = views_.open();
    last = view.get();
    return view;
  }
  DesktopArea desktopAreaOf(Rect canvas, Vec2 canvasSize) const override {
    return views_.desktopAreaOf(canvas, canvasSize);
  }
  WebView* last = nullptr;

 private:
  HelperWebViews views_;
};

TEST(SampleListsSite, OpeningAListsPictureInThePageImportsItWithItsSentences) {
#ifndef QUILLBY_WEBVIEW_HELPER
  GTEST_SKIP() << "the web view helper is not built here (no WebKitGTK)";
#else
  if (!std::filesystem::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "no xvfb-run";
  LocalHttpServer server;
  server.server.Get("/online", [](const httplib::Request&, httplib::Response& response) {
    response.status = 204;
  });
  server.server.Get("/samples/", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(
        "<html><body><a id='list' href='/wp-content/uploads/2022/08/grade2week5.png'>"
        "Grade 2, week 5</a></body></html>",
        "text/html");
  });
  std::string picture;
  server.server.Get("/wp-content/uploads/2022/08/grade2week5.png",
                    [&picture](const httplib::Request&, httplib::Response& response) {
                      response.set_content(picture, "image/png");
                    });
  server.server.Get("/wp-content/uploads/2022/08/grade2week5.txt",
                    [](const httplib::Request&, httplib::Response& response) {
                      response.set_content(kSentences, "text/plain");
                    });
  server.server.Post(
      "/v1/images:annotate", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"responses":[{"textAnnotations":[{"description":"cat\ndog"}]}]})",
                             "application/json");
      });
  server.start();

  ScreenFixture screen;
  const auto png =
      screen.pictures().encodePng(Picture(16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 90)));
  ASSERT_TRUE(png);
  picture.assign(png->begin(), png->end());
  CurlHttpClient http(screen.log());
  WatchedWebViews views({"xvfb-run", "-a", QUILLBY_WEBVIEW_HELPER}, screen.log());
  screen.useHttp(http);
  screen.useWebViews(views);
  screen.settings().set("reachabilityUrl", server.url("/online"));
  screen.settings().set("visionHost", server.url());
  screen.settings().set("visionKey", "test-key");
  screen.settings().set("sampleListsPage", server.url("/samples/"));
  screen.settings().set("sampleUploadFolder", server.url("/wp-content/uploads/2022/08/"));
  screen.restart("login");
  login::selectedChild = "Maya";

  // Frames, with time for WebKit's first start, until `done` holds.
  const auto waitFor = [&](const std::function<bool()>& done) {
    return screen.framesUntil(done, std::chrono::seconds(60));
  };
  ASSERT_TRUE(waitFor([&] { return screen.reachability().answered(); }));

  screen.load("sampleLists");
  const auto& gate =
      *dynamic_cast<parentalGate*>(screen.engine().scene()->behaviourOfType("parentalGate"));
  for (char digit : std::to_string(gate.start1 * gate.start2))
    screen.tap(std::string("key") + digit);
  screen.tap("checkKey");
  ASSERT_NE(views.last, nullptr);
  ASSERT_TRUE(waitFor([&] { return SampleWebView::listSelected == server.url("/samples/"); }));

  views.last->runScript("document.getElementById('list').click(); 0");
  ASSERT_TRUE(waitFor([&] { return screen.sceneName() == "customSpellingLists"; }))
      << screen.text("instructions");

  CustomListStore store(screen.prefs(), screen.log(), screen.dataFolder());
  EXPECT_EQ(store.record("Maya", "grade2week5"),
            (std::vector<std::string>{"grade2week5", "cat", "dog"}));
  EXPECT_EQ(store.sampleListNames("Maya"), std::vector<std::string>{"grade2week5"});
  EXPECT_EQ(store.sentences("Maya", "grade2week5"),
            (std::vector<std::string>{"The cat sat on the mat.", "The dog ran."}));
  EXPECT_TRUE(screen.errors().empty());
#endif
}

}  // namespace
}  // namespace quillby
