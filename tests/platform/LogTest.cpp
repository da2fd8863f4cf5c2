/*
 * Checks that a log line reaches its sink with its level, and that captured lines are stored under
 * their own level without loss when several threads write at once.
 */
#include "platform/engine/Log.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace quillby {
namespace {

TEST(Log, SinksReceiveLinesWithTheirLevel) {
  Log log;
  std::vector<std::pair<LogLevel, std::string>> seen;
  log.addSink([&](LogLevel level, std::string_view line) { seen.emplace_back(level, line); });
  log.info("started");
  log.error("no microphone");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(LogLevel::Info, std::string("started")));
  EXPECT_EQ(seen[1], std::make_pair(LogLevel::Error, std::string("no microphone")));
}

TEST(Log, CaptureKeepsLinesPerLevelFromManyThreads) {
  Log log;
  log.startCapture();
  std::vector<std::thread> writers;
  for (int i = 0; i < 4; ++i)
    writers.emplace_back([&log] {
      for (int n = 0; n < 100; ++n) log.error("worker line");
    });
  // Joining first makes the count exact: 4 threads times 100 lines must give 400 errors, so one
  // lost line fails the test.
  for (auto& writer : writers) writer.join();
  log.info("main line");
  EXPECT_EQ(log.captured(LogLevel::Error).size(), 400u);
  EXPECT_TRUE(log.capturedContains(LogLevel::Info, "main"));
  EXPECT_FALSE(log.capturedContains(LogLevel::Error, "main"));
}

}  // namespace
}  // namespace quillby
