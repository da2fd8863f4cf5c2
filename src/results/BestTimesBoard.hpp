#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/database/DatabasePath.hpp"

namespace quillby {

class TextCollator;

// "MathBestTimes" / kind / table: every player's best test time of one table ("basic", "advanced",
// "addition" or "subtraction"; an advanced table by its index 1 to 7).
DatabasePath bestTimesNode(std::string_view kind, int table);

// A best-time entry: seconds, a blank, the child's name, a blank and the region ("45 Mia AU").
std::string bestTimeEntry(int seconds, std::string_view child, std::string_view region);

// The node's entries in board order: by the number of seconds, then by the rest of the entry in
// the culture's order. A value that is not text beginning with whole seconds and a blank is left
// out.
std::vector<std::string> sortedBestTimes(const nlohmann::json& node, const TextCollator& collator);

}  // namespace quillby
