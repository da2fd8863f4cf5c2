/*
 * Passes each line to the sinks and, while capturing, keeps a copy. One mutex guards the sinks and
 * the captured lines.
 */
#include "platform/engine/Log.hpp"

#include <iostream>

namespace quillby {

void Log::write(LogLevel level, std::string_view line) {
  // Sinks run from this copy after the lock is released, so a sink may itself log or add sinks
  // without deadlock.
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(mutex_);
    if (capturing_) captured_.emplace_back(level, std::string(line));
    sinks = sinks_;
  }
  for (const auto& sink : sinks) sink(level, line);
}

void Log::addSink(Sink sink) {
  std::lock_guard lock(mutex_);
  sinks_.push_back(std::move(sink));
}

void Log::clearSinks() {
  std::lock_guard lock(mutex_);
  sinks_.clear();
}

void Log::startCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = true;
  captured_.clear();
}

std::vector<std::string> Log::captured(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const auto& [lineLevel, line] : captured_)
    if (lineLevel == level) lines.push_back(line);
  return lines;
}

bool Log::capturedContains(LogLevel level, std::string_view fragment) const {
  // captured() locks the mutex itself, so it must not be held here.
  for (const auto& line : captured(level))
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

Log::Sink standardErrorSink() {
  return [](LogLevel level, std::string_view line) {
    // Shared by every sink made here, so lines from different threads don't mix.
    static std::mutex streamMutex;
    std::lock_guard lock(streamMutex);
    std::cerr << (level == LogLevel::Info ? "[info] " : "[error] ") << line << '\n';
  };
}

}  // namespace quillby
