#include "lists/GC_Vision_Example.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/login.hpp"
#include "lists/CustomListStore.hpp"
#include "lists/MobileCam.hpp"
#include "lists/customSpellingLists.hpp"
#include "platform/engine/Image.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "platform/text/Base64.hpp"
#include "support/ScreenFixture.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// Four bytes a pixel, so 64 by 36 takes 9216 bytes. The cast comes first so that the
// multiplication is done in size_t and not in int.
Picture grey(int width, int height) {
  return Picture(width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200));
}

// The scan screen opened by the new-list screen for the list "week1", named but not yet stored,
// with a camera and a local text recognition service.
class ScanScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server.Post("/v1/images:annotate",
                       [this](const httplib::Request& request, httplib::Response& response) {
                         // The delay comes before the lock, so requestCount() is not held up while
                         // an answer is being kept back.
                         std::this_thread::sleep_for(std::chrono::milliseconds(answerDelayMs));
                         std::lock_guard lock(mutex);
                         ++requests;
                         body = request.body;
                         response.status = status;
                         response.set_content(answer, "application/json");
                       });
    server.start();
    screen.useHttp(http);
    screen.settings().set("visionHost", server.url());
    screen.settings().set("visionKey", "test-key");
    screen.camera().cameraNames = {"Front Camera", "Integrated Camera"};
    screen.camera().frame = grey(64, 36);
    screen.restart("login");
    // These values outlive the fixture, and without setting them here a test would start with what
    // the one before it left.
    login::selectedChild = "Maya";
    login::localeVal = "en_GB";
    customSpellingLists::customListNames = {};
    customSpellingLists::selectedList = "week1";
  }

  // Each call makes a new store over the same preferences and folder, so the tests see what was
  // saved and not what the screen holds in memory.
  CustomListStore store() {
    return CustomListStore(screen.prefs(), screen.log(), screen.dataFolder());
  }
  // For use while the scan scene is open. waiting() tests for null instead, because a finished
  // scan may have replaced the scene.
  GC_Vision_Example& vision() {
    return *static_cast<GC_Vision_Example*>(
        screen.engine().scene()->behaviourOfType("GC_Vision_Example"));
  }
  // Whether the scan still waits for its answer; a scan that has opened the editor waits no more.
  bool waiting() {
    const auto* scan = static_cast<GC_Vision_Example*>(
        screen.engine().scene()->behaviourOfType("GC_Vision_Example"));
    return scan != nullptr && scan->_isWaitingForResponse;
  }
  // Going to a scene counts in two ways: the scene is there, or the log says that it was asked for
  // and does not exist. That way the tests do not depend on the next screen being available.
  bool opened(const std::string& scene) {
    return screen.sceneName() == scene ||
           screen.log().capturedContains(LogLevel::Error, "scene \"" + scene + "\" does not exist");
  }
  void takePhoto() {
    screen.tap("takescreenshotbutton");
    // The photo takes some frames to be written, and the scan button appearing is the sign that it
    // is ready. A failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_TRUE(screen.framesUntil([&] { return screen.shown("Button_Annotate"); }));
  }
  void scan() {
    screen.tap("Button_Annotate");
    ASSERT_TRUE(screen.framesUntil([&] { return !waiting(); }));
  }
  int requestCount() {
    // The count is raised on the server's thread and read on the test's, so both take the lock.
    std::lock_guard lock(mutex);
    return requests;
  }

  LocalHttpServer server;
  ScreenFixture screen;
  // Built with the screen's log, so it has to be declared after the screen.
  CurlHttpClient http{screen.log()};
  std::mutex mutex;
  int requests = 0;
  std::string body;
  // Status, delay and answer apply to whichever request comes next; a test sets them before it
  // presses the scan button.
  int status = 200;
  int answerDelayMs = 0;
  // In a raw string the \n stays as two characters, which JSON then reads as a line break. The
  // text mixes numbering, a comma, a slash and an apostrophe, so one answer tries several ways of
  // splitting words.
  std::string answer = R"({"responses":[{"textAnnotations":[
      {"description":"1. cat, dog\n2. bird\nand/or don't"}]}]})";
};

TEST_F(ScanScreen, APhotoIsScannedIntoTheListAndTheEditorOpens) {
  screen.load("GC_Vision_Example");
  EXPECT_EQ(screen.camera().lastIndex(), 1u);  // the camera not named Front Camera
  EXPECT_TRUE(screen.shown("background"));
  EXPECT_FALSE(screen.shown("noCameraText"));
  EXPECT_FALSE(screen.shown("Button_Annotate"));
  EXPECT_EQ(screen.text("Text_ImageName"), "No picture chosen");

  takePhoto();
  EXPECT_TRUE(std::filesystem::exists(screen.dataFolder() / "Mayaphoto.png"));
  EXPECT_FALSE(screen.shown("instructionsImage"));
  EXPECT_TRUE(screen.shown("photoImage"));
  scan();

  ASSERT_TRUE(opened("editScannedTest"));
  EXPECT_TRUE(GC_Vision_Example::fromScannedList);
  // From "1. cat, dog", "2. bird" and "and/or don't" the numbers go, the slash parts two words and
  // the straight apostrophe becomes U+2019. The list's name stands first, as in every record.
  const std::vector<std::string> words{"week1", "cat", "dog", "bird", "and", "or", "don\u2019t"};
  EXPECT_EQ(store().record("Maya", "week1"), words);
  EXPECT_EQ(GC_Vision_Example::currentList, words);
  EXPECT_EQ(store().listNames("Maya"), std::vector<std::string>{"week1"});
  EXPECT_TRUE(store().correctWords("Maya", "week1").empty());

  // What went out: the photo at the camera's size, with the hint of the interface language.
  const json sent = json::parse(body);
  // The hint is a language name made from the locale: en_GB gives "english".
  EXPECT_EQ(sent["requests"][0]["imageContext"]["languageHints"], json::array({"english"}));
  const auto png = decodeBase64(sent["requests"][0]["image"]["content"].get<std::string>());
  ASSERT_TRUE(png.has_value());
  const auto picture = screen.pictures().load(screen.dataFolder() / "Mayaphoto.png");
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 64);
  EXPECT_EQ(picture->height, 36);
}

TEST_F(ScanScreen, WithoutAUsableCameraThereIsNoPictureAndNoPhoto) {
  // A front camera alone counts as no camera, the same as an empty list.
  const std::vector<std::vector<std::string>> cameras = {{}, {"Front Camera"}};
  for (const auto& names : cameras) {
    screen.camera().cameraNames = names;
    screen.load("GC_Vision_Example");
    EXPECT_TRUE(screen.shown("noCameraText"));
    EXPECT_EQ(screen.text("noCameraText"), "No camera was found.");
    EXPECT_FALSE(screen.shown("background"));
    screen.tap("takescreenshotbutton");
    // A few frames pass so that a photo wrongly started by the press would have time to show up.
    screen.frames(5);
    EXPECT_FALSE(screen.shown("Button_Annotate"));
    EXPECT_FALSE(std::filesystem::exists(screen.dataFolder() / "Mayaphoto.png"));
  }
  // A camera that cannot be opened, or one that stops, is no camera either.
  screen.camera().cameraNames = {"USB Camera"};
  screen.camera().refuseOpen = true;
  screen.load("GC_Vision_Example");
  EXPECT_TRUE(screen.shown("noCameraText"));
  screen.camera().refuseOpen = false;
  screen.load("GC_Vision_Example");
  EXPECT_FALSE(screen.shown("noCameraText"));
  screen.camera().fail();
  // The camera fails while the scene is running, so the screen has to notice during its frames and
  // not just on loading.
  screen.frames(2);
  EXPECT_TRUE(screen.shown("noCameraText"));
  EXPECT_TRUE(screen.errors().empty());
}

TEST_F(ScanScreen, APhotoWithoutTextOrAFailedRequestSavesNothingAndOffersAnotherPhoto) {
  screen.load("GC_Vision_Example");
  // All cases run on one loaded screen, so each failure must leave it ready for the next photo. A
  // redirect (307) is treated like a server error (500), and an answer that is no JSON has a
  // message of its own.
  const struct {
    int status;
    const char* answer;
    const char* message;
  } cases[] = {
      {200, R"({"responses":[{}]})", "No text was found in this photo. Please try again."},
      // A text that gives no words: one letter, or numbers alone.
      {200, R"({"responses":[{"textAnnotations":[{"description":"a"}]}]})",
       "No text was found in this photo. Please try again."},
      {200, R"({"responses":[{"textAnnotations":[{"description":"1. 2. 3."}]}]})",
       "No text was found in this photo. Please try again."},
      // A short reason in the app's language, never the service's or the library's words.
      {500, R"({"error":{}})", "The list could not be made: the service refused the request."},
      {307, "", "The list could not be made: the service refused the request."},
      {200, "<html>", "The list could not be made: the service’s answer could not be understood."},
  };
  for (const auto& each : cases) {
    status = each.status;
    answer = each.answer;
    takePhoto();
    scan();
    EXPECT_EQ(screen.text("instructions"), each.message);
    EXPECT_TRUE(screen.shown("cancelButton"));
    EXPECT_TRUE(screen.shown("takescreenshotbutton"));
    EXPECT_FALSE(screen.shown("Button_Annotate"));
    EXPECT_EQ(screen.sceneName(), "GC_Vision_Example");
    EXPECT_TRUE(store().record("Maya", "week1").empty());
  }
  // Nothing is stored until a scan finds words; a later success makes the list.
  EXPECT_TRUE(customSpellingLists::customListNames.empty());
  EXPECT_TRUE(store().listNames("Maya").empty());
  status = 200;
  answer = R"({"responses":[{"textAnnotations":[{"description":"sun moon"}]}]})";
  // Still the same screen after six failures: nothing they left behind may stop a good scan.
  takePhoto();
  scan();
  ASSERT_TRUE(opened("editScannedTest"));
  EXPECT_EQ(store().listNames("Maya"), std::vector<std::string>{"week1"});
  EXPECT_EQ(store().record("Maya", "week1"), (std::vector<std::string>{"week1", "sun", "moon"}));
}

// "week" + "1cat" would share its recordings with "week1" + "cat": such a word is left out, and a
// scan that leaves no word says why and saves nothing.
TEST_F(ScanScreen, AWordWhoseRecordingsAnotherListNamesIsLeftOut) {
  ASSERT_EQ(store().createList("Maya", "week", std::vector<std::string>{"1cat", "1dog"},
                               CustomListStore::Origin::Typed),
            CustomListStore::Result::Done);
  // The list was written straight to the store, so the names held in memory are set to match it.
  customSpellingLists::customListNames = {"week"};
  screen.load("GC_Vision_Example");
  // Both words clash, "week1cat" with "week" + "1cat" and "week1dog" with "week" + "1dog". No word
  // is left, so "week1" must not be stored as an empty list.
  answer = R"({"responses":[{"textAnnotations":[{"description":"cat, dog"}]}]})";
  takePhoto();
  scan();
  EXPECT_EQ(screen.text("instructions"), screen.localization().text("Scripts", "listWordClash"));
  EXPECT_EQ(store().listNames("Maya"), std::vector<std::string>{"week"});
  EXPECT_TRUE(store().record("Maya", "week1").empty());

  // "week1owl" belongs to no other list, so the scan goes through with "owl" and drops "cat"
  // alone.
  answer = R"({"responses":[{"textAnnotations":[{"description":"cat, owl"}]}]})";
  takePhoto();
  scan();
  ASSERT_TRUE(opened("editScannedTest"));
  EXPECT_EQ(store().record("Maya", "week1"), (std::vector<std::string>{"week1", "owl"}));
  EXPECT_EQ(store().listNames("Maya"), (std::vector<std::string>{"week", "week1"}));
}

TEST_F(ScanScreen, ASecondPressWhileWaitingSendsNothing) {
  login::localeVal = "de_DE";
  // Long enough for the presses below to fall while the first request is still open.
  answerDelayMs = 300;
  screen.load("GC_Vision_Example");
  takePhoto();
  screen.tap("Button_Annotate");
  EXPECT_FALSE(screen.shown("cancelButton"));
  EXPECT_FALSE(screen.shown("takescreenshotbutton"));
  // The text is English although the locale is de_DE: setting localeVal here changes the hint that
  // is sent, not the texts already in use.
  EXPECT_EQ(screen.text("instructions"), "Creating the list, please wait…");
  // The handlers are called directly because the buttons are hidden by now; the screen has to turn
  // a second start away itself and not rely on hiding them.
  vision().AnnotateButtonOnClickHandler();
  vision().ChooseImageButtonOnClickHandler();
  ASSERT_TRUE(screen.framesUntil([&] { return !waiting(); }));
  EXPECT_EQ(requestCount(), 1);
  EXPECT_EQ(json::parse(body)["requests"][0]["imageContext"]["languageHints"],
            json::array({"german"}));
}

TEST_F(ScanScreen, CancelTakesTheListOffTheChildsNamesAndGoesToTheLists) {
  screen.load("GC_Vision_Example");
  screen.tap("cancelButton");
  screen.frames(1);
  EXPECT_TRUE(opened("customSpellingLists"));
  EXPECT_TRUE(store().listNames("Maya").empty());
  EXPECT_EQ(requestCount(), 0);
}

TEST_F(ScanScreen, EachChildHasItsOwnScanPhotoAndTheScreenStartsWithoutOne) {
  // Neither file holds an image. Loading the screen must remove Maya's old photo and leave the
  // other child's alone.
  std::ofstream(screen.dataFolder() / "Mayaphoto.png") << "old";
  std::ofstream(screen.dataFolder() / "Samphoto.png") << "other";
  screen.load("GC_Vision_Example");
  EXPECT_FALSE(std::filesystem::exists(screen.dataFolder() / "Mayaphoto.png"));
  EXPECT_TRUE(std::filesystem::exists(screen.dataFolder() / "Samphoto.png"));
  // Without a photo the scan button sends nothing and hides nothing.
  vision().AnnotateButtonOnClickHandler();
  EXPECT_TRUE(screen.shown("cancelButton"));
  // Frames pass before counting, so a request sent by mistake would have a chance to arrive.
  screen.frames(3);
  EXPECT_EQ(requestCount(), 0);
  auto& camera = *static_cast<MobileCam*>(screen.engine().scene()->behaviourOfType("MobileCam"));
  for (int photo = 0; photo < 3; ++photo) {
    // Each picture has its own width, 20, 21 and 22, so the saved file shows which of the three
    // was kept.
    screen.camera().show(grey(20 + photo, 10));
    screen.frames(1);
    screen.tap("takescreenshotbutton");
    // Waits for the file to be finished, so that one photo's writing does not run into the next.
    ASSERT_TRUE(screen.framesUntil([&] { return !camera.writingPhoto(); }));
  }
  EXPECT_EQ(camera.photocounter, 3);
  // The last photo is the one kept, shown the way the camera took it.
  EXPECT_EQ(screen.pictures().load(screen.dataFolder() / "Mayaphoto.png")->width, 22);
  // "other" cannot be read as a picture, so getting no value shows that none of the three photos
  // was written over this child's file.
  EXPECT_EQ(screen.pictures().load(screen.dataFolder() / "Samphoto.png"), std::nullopt);
  EXPECT_TRUE(screen.errors().empty());
}

}  // namespace
}  // namespace quillby
