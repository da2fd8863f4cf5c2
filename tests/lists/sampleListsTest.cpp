#include "lists/sampleLists.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "core/login.hpp"
#include "core/parentalGate.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/GC_Vision_Example.hpp"
#include "lists/MobileScreenshot.hpp"
#include "lists/SampleWebView.hpp"
#include "lists/customSpellingLists.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "platform/net/SlowInternet.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

// Used both for the server's route and for the address given to the screen, so the two cannot
// drift apart.
constexpr const char* kFolderPath = "/wp-content/uploads/2022/08/";
constexpr const char* kSentences = "The cat sat on the mat.\nThe dog ran.\nA bird sang.\n";

std::string fileText(const std::filesystem::path& file) {
  // Binary, so the bytes can be compared exactly with what the server sent. A file that cannot be
  // opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample-lists screen of Maya, online, with a fake web view and a local site: the sample
// page, the upload folder with the picture grade2week5.png and its sentences file, and the text
// recognition service.
class SampleListsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server.Get("/online", [](const httplib::Request&, httplib::Response& response) {
      response.status = 204;
    });
    // The group in the pattern catches what follows the folder path; serveFolder reads it as
    // matches[1].
    server.server.Get(std::string(kFolderPath) + "(.*)",
                      [this](const httplib::Request& request, httplib::Response& response) {
                        serveFolder(request, response);
                      });
    server.server.Post(
        "/v1/images:annotate", [this](const httplib::Request&, httplib::Response& response) {
          // Handlers run on the server's side while the test runs frames, so the counter and the
          // request log are touched under the mutex.
          std::lock_guard lock(mutex);
          ++scans;
          response.status = scanStatus;
          // The text is split at the comma and at the line break, which gives three words: cat,
          // dog and bird. The picture itself is not looked at, so each list imported here gets
          // these words.
          response.set_content(
              R"({"responses":[{"textAnnotations":[{"description":"cat, dog\nbird"}]}]})",
              "application/json");
        });
    server.start();
    folder = server.url(kFolderPath);
    // 8 by 4 pixels of four bytes each, 128 bytes in all. The encoded bytes are kept to compare
    // with the photo file that the import writes.
    Picture picture(8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 120));
    const auto png = screen.pictures().encodePng(picture);
    ASSERT_TRUE(png);
    pictureBytes.assign(png->begin(), png->end());

    screen.useHttp(http);
    screen.settings().set("reachabilityUrl", server.url("/online"));
    screen.settings().set("visionHost", server.url());
    screen.settings().set("visionKey", "test-key");
    // The blank in the address is deliberate: the view must be given it as %20.
    screen.settings().set("sampleListsPage", server.url("/samples/Word lists.html"));
    screen.settings().set("sampleUploadFolder", folder);
    // Settings come before the restart, so that the app starts with them and checks the internet
    // at the local address. The child is chosen after it.
    screen.restart("login");
    ASSERT_TRUE(waitFor([&] { return screen.reachability().answered(); }));
    login::selectedChild = "Maya";
  }

  void serveFolder(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    const std::string file = request.matches[1];
    // Logged before anything is decided, so requests for files the site does not have are listed
    // too.
    requested.push_back(request.method + " " + file);
    if (file == "grade2week5.png" || file == "week6.png") {
      response.status = pictureStatus;
      response.set_content(pictureBytes, "image/png");
    } else if (file == "grade2week5.txt" && sentencesThere) {
      // Only the GET fails. A HEAD still answers 200, so the import learns that the sentences
      // exist and then fails to download them, which differs from a list that has none.
      const bool fails = request.method == "GET" && sentencesGetStatus != 200;
      response.status = fails ? sentencesGetStatus : 200;
      response.set_content(fails ? std::string("no") : std::string(kSentences), "text/plain");
    } else {
      response.status = 404;
    }
  }

  CustomListStore store() {
    return CustomListStore(screen.prefs(), screen.log(), screen.dataFolder());
  }
  bool waitFor(const std::function<bool()>& done) { return screen.framesUntil(done); }
  void answerTheGate() {
    // The gate asks for a product, and its factors are read from the behaviour itself. With 7 and
    // 8 the answer is 56, tapped as key5 and key6. A scene with a gate must be loaded.
    const auto& gate =
        *dynamic_cast<parentalGate*>(screen.engine().scene()->behaviourOfType("parentalGate"));
    for (char digit : std::to_string(gate.start1 * gate.start2))
      screen.tap(std::string("key") + digit);
    screen.tap("checkKey");
  }
  void openSite() {
    // The count runs on across loads, so it is compared with its value from before: passing the
    // gate must open exactly one view.
    const int before = screen.webViews().opened();
    screen.load("sampleLists");
    answerTheGate();
    ASSERT_EQ(screen.webViews().opened(), before + 1);
    screen.webViews().finishLoading(server.url("/samples/Word%20lists.html"));
    // The reported page is taken up in the next frame.
    screen.frames(1);
  }
  MobileScreenshot& importer() { return *screen.object("Main Camera").get<MobileScreenshot>(); }
  // The page shown becomes `file` of the upload folder, and the import it starts runs to its end.
  void open(const std::string& file) {
    screen.webViews().finishLoading(folder + file);
    screen.frames(1);
    settle();
  }
  void settle() {
    ASSERT_TRUE(waitFor([&] {
      // A finished import leaves for another scene, and the importer and the scan go with this
      // one. The scene must therefore be checked before either is looked up.
      if (screen.sceneName() != "sampleLists") return true;
      const auto* scan = dynamic_cast<GC_Vision_Example*>(
          screen.engine().scene()->behaviourOfType("GC_Vision_Example"));
      // Both have to be idle, since the download hands over to the scan.
      return !importer().importing() && !scan->_isWaitingForResponse;
    }));
    screen.frames(2);
  }
  std::vector<std::string> requests() {
    std::lock_guard lock(mutex);
    return requested;
  }
  int scanCount() {
    std::lock_guard lock(mutex);
    return scans;
  }
  std::string message(const std::string& table, const std::string& key) {
    return screen.localization().text(table, key);
  }

  LocalHttpServer server;
  ScreenFixture screen;
  // Built with the screen's log, so it must stay declared after screen: members are constructed in
  // the order they are declared.
  CurlHttpClient http{screen.log()};
  std::string folder;
  std::string pictureBytes;
  std::mutex mutex;
  std::vector<std::string> requested;
  int scans = 0;
  // What the site answers. A test changes these before it reports a page, and the defaults let an
  // import succeed.
  int scanStatus = 200;
  int pictureStatus = 200;
  bool sentencesThere = true;
  int sentencesGetStatus = 200;
};

TEST_F(SampleListsScreen, TheSiteOpensBehindTheGateOverThePanelAndEndsWithTheScreen) {
  screen.load("sampleLists");
  EXPECT_TRUE(screen.shown("parentalAlert"));
  EXPECT_FALSE(screen.shown("webview"));
  EXPECT_EQ(screen.webViews().opened(), 0);

  screen.tap("key1");
  screen.tap("checkKey");
  EXPECT_EQ(screen.text("alertText"), message("Scripts", "Get an adult to continue!"));
  EXPECT_EQ(screen.webViews().opened(), 0);

  // The gate must have dropped the wrong digit, because the whole product is typed here from its
  // start.
  answerTheGate();
  EXPECT_FALSE(screen.shown("parentalAlert"));
  EXPECT_TRUE(screen.shown("webview"));
  auto& view = screen.webViews().last();
  EXPECT_EQ(view.loads, std::vector<std::string>{server.url("/samples/Word%20lists.html")});
  EXPECT_TRUE(view.shown);
  EXPECT_EQ(view.zoom, 100);
  // Over the whole window, the page 5 pixels in from the sides and a sixth of the height down.
  EXPECT_EQ(view.placed, (DesktopArea{100, 50, 1280, 800}));
  // Left, top, right and bottom. A sixth of 800 is 133.3, cut to 133; after the resize below, a
  // sixth of 768 is 128.
  EXPECT_EQ(std::vector<int>(view.margins, view.margins + 4), (std::vector<int>{5, 133, 5, 0}));
  EXPECT_EQ(SampleWebView::listSelected, "notselected");

  // Each finished page is the one an import takes; the page is asked its user agent.
  screen.webViews().finishLoading(server.url("/samples/Word%20lists.html"));
  screen.frames(1);
  EXPECT_EQ(SampleWebView::listSelected, server.url("/samples/Word%20lists.html"));
  EXPECT_EQ(view.scripts, std::vector<std::string>{"navigator.userAgent"});

  // The window grows: the view follows it.
  screen.webViews().window = {0, 0, 1024, 768};
  // The window and the engine's canvas are separate in the fixture, so a resize has to change
  // both.
  screen.engine().setCanvasSize(Engine::viewOf({1024, 768}).canvas);
  screen.frames(1);
  EXPECT_EQ(view.placed, (DesktopArea{0, 0, 1024, 768}));
  EXPECT_EQ(view.margins[1], 128);

  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");
  EXPECT_FALSE(screen.webViews().last().open);
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SampleListsScreen, ClosingTheGateGoesBackToTheLists) {
  screen.load("sampleLists");
  screen.press(Key::Escape);
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");
  EXPECT_EQ(screen.webViews().opened(), 0);
}

TEST_F(SampleListsScreen, OpeningAListsPictureImportsItWithItsSentences) {
  openSite();
  open("grade2week5.png");

  ASSERT_EQ(screen.sceneName(), "customSpellingLists");
  const std::vector<std::string> record{"grade2week5", "cat", "dog", "bird"};
  // The list is named after the picture without its ending; the scanned words follow in reading
  // order.
  EXPECT_EQ(store().record("Maya", "grade2week5"), record);
  EXPECT_EQ(store().listNames("Maya"), std::vector<std::string>{"grade2week5"});
  // A sample list is entered twice: among all the child's lists and among the sample lists.
  EXPECT_EQ(store().sampleListNames("Maya"), std::vector<std::string>{"grade2week5"});
  EXPECT_TRUE(store().correctWords("Maya", "grade2week5").empty());
  EXPECT_EQ(fileText(*store().sentencesFilePath("Maya", "grade2week5")), kSentences);
  // The photo lies beside the child's folder, not in it: its name is the child's name and
  // "photo.png" run together.
  EXPECT_EQ(fileText(screen.dataFolder() / "Mayaphoto.png"), pictureBytes);
  // The order matters: the picture comes first, then a HEAD asks whether there are sentences, and
  // the GET follows only if there are.
  EXPECT_EQ(requests(), (std::vector<std::string>{"GET grade2week5.png", "HEAD grade2week5.txt",
                                                  "GET grade2week5.txt"}));
  EXPECT_FALSE(GC_Vision_Example::fromSampleList);
  EXPECT_EQ(MobileScreenshot::currentList, std::vector<std::string>{"grade2week5"});

  // A list without a sentences file on the site has none.
  openSite();
  open("week6.png");
  ASSERT_EQ(screen.sceneName(), "customSpellingLists");
  // The name and the same three words, as the recognition service gives one answer for both
  // pictures.
  EXPECT_EQ(store().record("Maya", "week6").size(), 4u);
  EXPECT_EQ(store().sampleListNames("Maya"), (std::vector<std::string>{"grade2week5", "week6"}));
  // The HEAD for week6.txt got a 404, which counts as a list without sentences and not as a failed
  // import.
  EXPECT_FALSE(std::filesystem::exists(*store().sentencesFilePath("Maya", "week6")));
  EXPECT_TRUE(screen.errors().empty());
}

// A list page opened before the device has heard whether the internet answers is not refused as
// offline: the import waits for that answer and then runs.
TEST_F(SampleListsScreen, AListOpenedBeforeTheInternetAnswersIsImportedOnceItDoes) {
  SlowInternet slowInternet;
  screen.settings().set("reachabilityUrl", slowInternet.url());
  // SetUp's check had its answer already. The restart begins a new one at the slow address, which
  // stays open until answer is called.
  screen.restart("login");
  login::selectedChild = "Maya";
  openSite();
  // Not open, which would run on until the import ends, and this one cannot end before the answer
  // comes.
  screen.webViews().finishLoading(folder + "grade2week5.png");
  screen.frames(30);
  ASSERT_TRUE(screen.reachability().checking());
  EXPECT_TRUE(importer().importing());
  EXPECT_NE(screen.text("instructions"),
            message("UI", "You require internet access to add a sample list"));
  EXPECT_TRUE(requests().empty()) << "nothing is downloaded before the answer";

  slowInternet.answer();
  settle();
  ASSERT_EQ(screen.sceneName(), "customSpellingLists");
  EXPECT_EQ(store().record("Maya", "grade2week5").size(), 4u);
  EXPECT_TRUE(screen.errors().empty());
}

// Pages that make no list: each says why, asks the site for nothing and leaves the lists as
// they were.
TEST_F(SampleListsScreen, APageThatIsNoNewListSaysWhyAndMakesNothing) {
  // A typed list of the same name is enough to make the sample list count as already added.
  ASSERT_EQ(store().createList("Maya", "grade2week5", std::vector<std::string>{"cat"},
                               CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  const struct {
    std::string page;
    bool pressAdd;  // the page is no upload: the parent presses "Add this list" on it
    std::string message;
    // How many pages the web view is sent back: one for a list the child already has, none for the
    // others.
    int backs;
  } cases[] = {
      {"grade2week5.png", false, message("Scripts", "You have already added this sample list"), 1},
      // A file named as no list could be: the parent typed no name, so no name is asked for.
      {"and%2For.png", false, "This sample list cannot be imported.", 0},
      {"customListNames.png", false, "This sample list cannot be imported.", 0},
      {"../elsewhere/uploads/x.png", true, message("Scripts", "Please select a list and try again"),
       0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.page);
    openSite();
    // The entry beginning with ".." just marks the case; the page reported for it is a picture
    // outside the upload folder.
    const std::string address =
        each.page.starts_with("..") ? server.url("/elsewhere/uploads/x.png") : folder + each.page;
    screen.webViews().finishLoading(address);
    screen.frames(1);
    // A page outside the upload folder starts no import by itself, so the button is what brings up
    // the message.
    if (each.pressAdd) screen.tap("takescreenshotbutton");
    settle();
    EXPECT_EQ(screen.sceneName(), "sampleLists");
    EXPECT_EQ(screen.text("instructions"), each.message);
    EXPECT_TRUE(screen.shown("cancelButton"));
    EXPECT_EQ(screen.webViews().last().backs, each.backs);
    // The request log is not cleared between rounds, so this holds for the earlier pages as well.
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(store().listNames("Maya"), std::vector<std::string>{"grade2week5"});
    EXPECT_TRUE(store().sampleListNames("Maya").empty());
  }

  // Before any page has loaded there is nothing to add.
  screen.load("sampleLists");
  answerTheGate();
  screen.tap("takescreenshotbutton");
  EXPECT_EQ(screen.text("instructions"),
            message("UI", "You need to select a list before you can take a photo"));
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");
  EXPECT_EQ(store().listNames("Maya"), std::vector<std::string>{"grade2week5"});
  EXPECT_TRUE(screen.errors().empty());
}

// Without the network, or when a download or the scan fails, the screen says so and no list is
// left behind; the parent can try again.
TEST_F(SampleListsScreen, NoNetworkOrAFailedDownloadLeavesNoListBehind) {
  const std::string downloadFailed =
      "The list could not be downloaded: the service refused the request.";
  const struct {
    const char* what;
    int pictureStatus;
    int sentencesGetStatus;
    int scanStatus;
    std::string message;
  } cases[] = {
      {"picture missing", 404, 200, 200, downloadFailed},
      {"sentences failing", 200, 500, 200, downloadFailed},
      {"scan failing", 200, 200, 500,
       "The list could not be made: the service refused the request."},
  };
  // Each round breaks one step further along the import: the picture, the sentences, the scan.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    pictureStatus = each.pictureStatus;
    sentencesGetStatus = each.sentencesGetStatus;
    scanStatus = each.scanStatus;
    openSite();
    open("grade2week5.png");
    EXPECT_EQ(screen.sceneName(), "sampleLists");
    EXPECT_EQ(screen.text("instructions"), each.message);
    EXPECT_TRUE(screen.shown("cancelButton"));
    EXPECT_TRUE(screen.shown("takescreenshotbutton"));
    EXPECT_TRUE(store().listNames("Maya").empty());
    EXPECT_TRUE(store().sampleListNames("Maya").empty());
    EXPECT_FALSE(store().hasList("Maya", "grade2week5"));
    if (each.sentencesGetStatus != 200) {
      EXPECT_FALSE(std::filesystem::exists(*store().sentencesFilePath("Maya", "grade2week5")));
    }
  }
  // Only the last round got as far as the scan; a failed download must end the import before the
  // picture is sent off.
  EXPECT_EQ(scanCount(), 1);
  // The failed scan's sentences file goes when the parent leaves without the list.
  const auto sentences = *store().sentencesFilePath("Maya", "grade2week5");
  EXPECT_TRUE(std::filesystem::exists(sentences));
  screen.tap("backButton");
  EXPECT_FALSE(std::filesystem::exists(sentences));
  // The last round's scan failure is still set, so this import fails again and leaves the screen
  // on the page for the second try.
  openSite();
  open("grade2week5.png");

  // Tried again once the site answers, the same page is imported.
  pictureStatus = 200;
  sentencesGetStatus = 200;
  scanStatus = 200;
  // The button takes the page already shown; the view reports no new one.
  screen.tap("takescreenshotbutton");
  settle();
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");
  EXPECT_EQ(store().record("Maya", "grade2week5").size(), 4u);
  EXPECT_EQ(fileText(sentences), kSentences);

  // Offline, nothing is asked.
  const std::size_t asked = requests().size();
  screen.settings().set("offline", "true");
  screen.restart("login");
  login::selectedChild = "Maya";
  openSite();
  // The fake view shows pages even offline, so the refusal seen here is the import's own.
  open("week6.png");
  EXPECT_EQ(screen.text("instructions"),
            message("UI", "You require internet access to add a sample list"));
  EXPECT_EQ(requests().size(), asked);
  EXPECT_FALSE(store().hasList("Maya", "week6"));
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(SampleListsScreen, WithoutAWebViewThePanelSaysSo) {
  const std::string notice = message("UI", "The sample lists cannot be shown here.");
  screen.webViews().unavailable = true;
  screen.load("sampleLists");
  answerTheGate();
  EXPECT_EQ(screen.text("webviewNotice"), notice);

  // A view that ends (its helper stopped) is gone the same way.
  screen.webViews().unavailable = false;
  screen.load("sampleLists");
  answerTheGate();
  EXPECT_NE(screen.text("webviewNotice"), notice);
  // Reports the end of the view as an event, which the screen takes up in the next frame.
  screen.webViews().report({WebViewEvent::Kind::Ended, ""});
  screen.frames(1);
  EXPECT_EQ(screen.text("webviewNotice"), notice);
  EXPECT_TRUE(screen.errors().empty());
}

// Leaving while the scan reads the picture ends the import: a later scan of a photo is no sample
// list's.
TEST_F(SampleListsScreen, LeavingMidImportEndsIt) {
  openSite();
  // Again without settle, so that the import is still under way when the parent leaves.
  screen.webViews().finishLoading(folder + "grade2week5.png");
  screen.frames(1);
  EXPECT_TRUE(GC_Vision_Example::fromSampleList);
  screen.tap("backButton");
  EXPECT_EQ(screen.sceneName(), "customSpellingLists");
  // The flag is static and outlives the scene, so leaving has to clear it.
  EXPECT_FALSE(GC_Vision_Example::fromSampleList);
  EXPECT_FALSE(store().hasList("Maya", "grade2week5"));
}

}  // namespace
}  // namespace quillby
