#pragma once

#include <string>
#include <string_view>

#include "platform/database/DatabasePath.hpp"

namespace quillby {

struct Services;

// "MathBestTimes" / kind / table: every player's best time of one maths table, the board the
// results screen reads.
DatabasePath bestTimesNode(std::string_view kind, int table);
// "MathBestTimes" / kind / table / player key: one player's best time of a maths table, the
// table being the advanced table's index for the advanced kind.
DatabasePath bestTimeNode(std::string_view kind, int table, std::string_view player);

// The entry every player sees on a table's board: seconds, the child's name and the region
// ("45 Mia AU").
std::string bestTimeEntry(int seconds, std::string_view child, std::string_view region);

// Posts the selected child's new best time of a table; not awaited. The results screen then
// offers the table's best players.
void postBestTime(const Services& services, std::string_view kind, int table, int seconds);

}  // namespace quillby
