#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillby {

// The split rules of the app's text assets: lines end at every line feed and nothing else (a
// carriage return stays with its line, a final line feed gives a last empty line); fields end at
// every colon, empty fields included.
std::vector<std::string> splitLines(std::string_view text);
std::vector<std::string> splitFields(std::string_view line);
// Every line of `text`, each split into its fields.
std::vector<std::vector<std::string>> splitLinesAndFields(std::string_view text);

}  // namespace quillby
