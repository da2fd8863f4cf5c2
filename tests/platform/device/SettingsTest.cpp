/*
 * Checks that a small JSON object is read into settings, and that anything unsuitable at the same
 * path is logged as an error and leaves the settings without its values. Each case builds its
 * obstacle in a fresh folder and starts capturing the log before the load, so that the message can
 * be found afterwards.
 */
#include "platform/device/Settings.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "platform/engine/Log.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

void write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST(SettingsFile, AFileOfValuesIsRead) {
  TempFolder folder;
  Log log;
  log.startCapture();
  write(folder / "settings.json", R"({"ttsHost": "http://127.0.0.1:9", "depth": {"a": [1, 2]}})");
  Settings settings = Settings::load(folder / "settings.json", log);
  EXPECT_EQ(settings.get("ttsHost"), "http://127.0.0.1:9");
  // A value that is not a string comes back as compact JSON text, without the file's spaces.
  EXPECT_EQ(settings.get("depth"), R"({"a":[1,2]})");
  // A missing file is normal: values are empty and no error is logged.
  EXPECT_TRUE(Settings::load(folder / "missing.json", log).get("ttsHost").empty());
  EXPECT_TRUE(log.captured(LogLevel::Error).empty());
}

// Whatever stands where the settings file goes, the start goes on without it, at once.
TEST(SettingsFile, AnythingButASmallShallowJsonObjectIsLoggedAndIgnored) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* logged;
  };
  const Case cases[] = {
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); },
       "not a regular file"},
      {"a FIFO nobody writes to",
       [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
      {"a huge file",
       [](const auto& file) { write(file, R"({"a": ")" + std::string(1 << 20, 'x') + R"("})"); },
       "larger than"},
      {"a deeply nested value",
       [](const auto& file) {
         // The good ttsHost stands before the nesting, so the check below also shows that nothing
         // is kept from a refused file.
         write(file, R"({"ttsHost": "x", "a": )" + std::string(100000, '[') +
                         std::string(100000, ']') + "}");
       },
       "nests deeper"},
      {"not JSON", [](const auto& file) { write(file, "ttsHost = x"); }, "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    Log log;
    log.startCapture();
    c.make(folder / "settings.json");
    // Opening a FIFO for reading normally blocks until a writer comes, so a load that did so would
    // hang here.
    Settings settings = Settings::load(folder / "settings.json", log);
    EXPECT_FALSE(settings.has("ttsHost"));
    EXPECT_TRUE(log.capturedContains(LogLevel::Error, c.logged));
  }
}

}  // namespace
}  // namespace quillby
