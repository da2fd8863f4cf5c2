#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quillby {

enum class LogLevel { Info, Error };

// The app's one log. Screens and platform services write info and error lines; sinks decide where
// the lines go (standard error, a file, a test's capture). Safe to call from worker threads.
class Log final {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void info(std::string_view line) { write(LogLevel::Info, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }
  void write(LogLevel level, std::string_view line);

  void addSink(Sink sink);
  void clearSinks();

  // Keeps every line written from now on, for tests and scripted checks.
  void startCapture();
  std::vector<std::string> captured(LogLevel level) const;
  bool capturedContains(LogLevel level, std::string_view fragment) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Sink> sinks_;
  bool capturing_ = false;
  std::vector<std::pair<LogLevel, std::string>> captured_;
};

// A sink that writes "[info] ..." and "[error] ..." lines to standard error.
Log::Sink standardErrorSink();

}  // namespace quillby
