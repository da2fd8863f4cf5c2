/*
 * Builds the database paths and the text of the shared best times, and posts a new one for the
 * selected child.
 */
#include "maths/MathsRecords.hpp"

#include "core/ChallengePost.hpp"
#include "core/login.hpp"
#include "platform/database/RealtimeDatabase.hpp"
#include "platform/engine/Services.hpp"
#include "platform/localization/Culture.hpp"

namespace quillby {

DatabasePath bestTimesNode(std::string_view kind, int table) {
  return DatabasePath("MathBestTimes") / kind / table;
}

DatabasePath bestTimeNode(std::string_view kind, int table, std::string_view player) {
  return bestTimesNode(kind, table) / player;
}

std::string bestTimeEntry(int seconds, std::string_view child, std::string_view region) {
  return std::to_string(seconds) + " " + std::string(child) + " " + std::string(region);
}

// The region goes into both the player key and the entry, so both are built from one value. For
// advanced tables the caller must pass the index; tablesTester turns the value back before it
// posts.
void postBestTime(const Services& services, std::string_view kind, int table, int seconds) {
  const std::string region = regionCode(services.deviceLocale);
  services.database->set(bestTimeNode(kind, table, playerKey(login::selectedChild, region)),
                         bestTimeEntry(seconds, login::selectedChild, region));
  login::postingMathResults = true;
}

}  // namespace quillby
