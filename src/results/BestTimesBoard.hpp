#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "maths/MathsRecords.hpp"

namespace quillby {

class TextCollator;

// The node's entries in board order: by the number of seconds, then by the rest of the entry in
// the culture's order. A value that is not text beginning with whole seconds and a blank, or
// whose seconds no run can make (0), is left out.
std::vector<std::string> sortedBestTimes(const nlohmann::json& node, const TextCollator& collator);

}  // namespace quillby
