/*
 * Appends each event to a file as one line of JSON, stamped with the clock's whole seconds. The
 * file is opened anew for each event, and the lock keeps lines from different threads apart.
 */
#include "platform/device/Analytics.hpp"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {

LocalAnalytics::LocalAnalytics(std::filesystem::path file, Clock& clock, Log& log)
    : file_(std::move(file)), clock_(clock), log_(log) {}

void LocalAnalytics::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(clock_.now().time_since_epoch()).count();
  nlohmann::json line{{"event", name}, {"time", seconds}, {"parameters", parameters}};
  std::lock_guard lock(mutex_);
  std::ofstream stream(file_, std::ios::app);
  // Invalid UTF-8 is replaced here, where the default handler would throw.
  stream << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!stream) log_.error("analytics event " + name + " could not be written");
}

}  // namespace quillby
