#include <gtest/gtest.h>

#include <fstream>

#include "support/RunProgram.hpp"
#include "support/TempFolder.hpp"

namespace quillby {
namespace {

// A scripted run that types broken UTF-8 (a long run of continuation bytes, a cut character)
// ends normally instead of overrunning the text event or looping.
TEST(ScriptedTyping, BrokenUtf8IsTypedSafely) {
  TempFolder folder;
  const auto script = folder / "broken.script";
  std::ofstream(script, std::ios::binary)
      << "type " << std::string(64, '\x80') << "\xC3\xA9\xE2\x82\n"
      << "type " << std::string(30, 'a') << "\xF0\x9F\x90\xB1\xF0\x9F\x90\xB1\n"
      << "frames 2\n";
  const int status = runProgram({QUILLBY_BINARY, "--headless", "--script", script.string(),
                                 "--data-dir", (folder / "data").string(), "--locale", "en_US"});
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace quillby
