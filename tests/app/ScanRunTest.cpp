#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lists/CustomListStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/LocalHttpServer.hpp"
#include "platform/prefs/SqlitePreferenceStore.hpp"
#include "support/PreparedDevice.hpp"
#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

using nlohmann::json;

// What the text recognition finds on the printed list: numbered lines, a misread word ("kat"),
// a word in parentheses, a straight apostrophe and two words joined by a slash.
constexpr const char* kPrintedList = "1. apple\n2. kat, dog\n3. (bird) don't\n4. salt/pepper\n";

std::string answerWithText(const std::string& text) {
  const json annotation = {{"locale", "en"}, {"description", text}};
  return json{{"responses", json::array({{{"textAnnotations", json::array({annotation})},
                                          {"fullTextAnnotation", {{"text", text}}}}})}}
      .dump();
}

// The text recognition service and the connectivity check on one local server. The first
// `failuresFirst` recognition requests are answered 503, as by a service that is down.
class LocalScanServer {
 public:
  explicit LocalScanServer(int failuresFirst) : failuresLeft_(failuresFirst) {
    server_.server.Get("/generate_204", [](const httplib::Request&, httplib::Response& response) {
      response.status = 204;
    });
    server_.server.Post("/v1/images:annotate",
                        [this](const httplib::Request& request, httplib::Response& response) {
                          std::lock_guard lock(mutex_);
                          requests_.push_back(json::parse(request.body, nullptr, false));
                          keys_.push_back(request.get_header_value("X-Goog-Api-Key"));
                          if (failuresLeft_ > 0) {
                            --failuresLeft_;
                            response.status = 503;
                            response.set_content(R"({"error":{"code":503,"status":"UNAVAILABLE"}})",
                                                 "application/json");
                            return;
                          }
                          response.set_content(answerWithText(kPrintedList), "application/json");
                        });
    server_.start();
  }

  std::string url(const std::string& path = "") const { return server_.url(path); }
  std::vector<json> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<std::string> keys() {
    std::lock_guard lock(mutex_);
    return keys_;
  }

 private:
  LocalHttpServer server_;
  std::mutex mutex_;
  int failuresLeft_;
  std::vector<json> requests_;
  std::vector<std::string> keys_;
};

// A device where Maya has no list yet.
void prepareDevice(const std::filesystem::path& data) {
  Log log;
  SqlitePreferenceStore prefs(data / "preferences.sqlite", log);
  addFirstChild(prefs, log, "Maya", 3);
  prefs.setInt("Mayacoins", 20);
}

struct Stored {
  std::vector<std::string> names;
  std::vector<std::string> record;
};

Stored storedList(const std::filesystem::path& data, const std::string& list) {
  Log log;
  SqlitePreferenceStore prefs(data / "preferences.sqlite", log);
  const CustomListStore store(prefs, log, data);
  return {store.listNames("Maya"), store.record("Maya", list)};
}

// Runs one of the scan scripts on the prepared device, with the settings given as the
// environment's overrides (and no settings file of the machine's user).
int runScanScript(const TempFolder& data, const std::string& script,
                  std::map<std::string, std::string> settings) {
  settings["XDG_CONFIG_HOME"] = (data.path() / "config").string();
  const auto file = std::filesystem::path(QUILLBY_SOURCE_DIR) / "tests/e2e/scan" / script;
  return runProgram({QUILLBY_BINARY, "--headless", "--script", file.string(), "--data-dir",
                     data.path().string(), "--locale", "en_US", "--seed", "7"},
                    settings);
}

// The whole scan with the test camera: the photo is sent to the local server (which fails the
// first time), the words open in the list editor, and the corrected list is what is stored.
TEST(ScanRun, APhotoOfAPrintedListBecomesTheListInTheEditor) {
  TempFolder data;
  prepareDevice(data.path());
  LocalScanServer server(1);
  ASSERT_EQ(runScanScript(data, "scan.script",
                          {{"QUILLBY_CAMERA", "test"},
                           {"QUILLBY_REACHABILITYURL", server.url("/generate_204")},
                           {"QUILLBY_VISIONHOST", server.url()},
                           {"QUILLBY_VISIONKEY", "test-key"}}),
            0);

  const Stored stored = storedList(data.path(), "Week 2");
  EXPECT_EQ(stored.names, std::vector<std::string>{"Week 2"});
  EXPECT_EQ(stored.record, (std::vector<std::string>{"Week 2", "apple", "cat", "dog", "bird",
                                                     "don\u2019t", "salt", "pepper"}));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(server.keys(), (std::vector<std::string>{"test-key", "test-key"}));
  const json& picture = requests.back()["requests"][0];
  EXPECT_EQ(picture["imageContext"]["languageHints"], json::array({"english"}));
  EXPECT_EQ(picture["image"]["content"].get<std::string>().rfind("iVBORw0KGgo", 0), 0u)
      << "the photo goes as Base64 PNG";
}

// Where the scan cannot be made, the screens say so and the list the parent named is not left
// among Maya's lists; the table gives the device, the script and the settings.
TEST(ScanRun, WithoutACameraOrAServiceNothingIsSaved) {
  LocalScanServer up(0);
  LocalHttpServer down;  // a port that answers nothing once stopped
  down.start();
  const std::string downUrl = down.url();
  down.stop();
  struct Case {
    const char* name;
    const char* script;
    std::map<std::string, std::string> settings;
  };
  const Case cases[] = {
      {"no camera",
       "nocamera.script",
       {{"QUILLBY_CAMERA", "none"},
        {"QUILLBY_REACHABILITYURL", up.url("/generate_204")},
        {"QUILLBY_VISIONHOST", up.url()}}},
      {"network off",
       "offline.script",
       {{"QUILLBY_CAMERA", "test"}, {"QUILLBY_OFFLINE", "true"}, {"QUILLBY_VISIONHOST", up.url()}}},
      {"service down",
       "servicedown.script",
       {{"QUILLBY_CAMERA", "test"},
        {"QUILLBY_REACHABILITYURL", up.url("/generate_204")},
        {"QUILLBY_VISIONHOST", downUrl}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    TempFolder data;
    prepareDevice(data.path());
    ASSERT_EQ(runScanScript(data, each.script, each.settings), 0);
    EXPECT_TRUE(storedList(data.path(), "Week 2").names.empty());
  }
  EXPECT_TRUE(up.requests().empty()) << "no photo reached the service";
}

}  // namespace
}  // namespace quillby
