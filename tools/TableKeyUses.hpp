#pragma once

// Finds the string-table entries the app asks for: in the code (calls that name a table and a
// key as literals) and in the layouts ("localized" texts and "placeholderLocalized" inputs).
// Shared by the content validation and the tests, so that both read the same uses.

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ToolText.hpp"

namespace quillby::tools {

struct KeyUse {
  std::string where;  // the file that asks for it
  std::string table;  // "Scripts" or "UI"
  std::string key;
};

struct KeyUses {
  std::vector<KeyUse> uses;
  std::vector<std::string> problems;  // unreadable layouts, entries not written as [table, key]
};

inline std::string unescapeCppString(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

inline void collectCodeKeyUses(const std::string& source, const std::string& where,
                               KeyUses& found) {
  static const std::regex call(
      R"re(\b(?:text\(|localized\(|localize\(\s*\{|LocalizedKey\{)\s*"(Scripts|UI)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*[)}])re");
  for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
    found.uses.push_back({where, (*it)[1], unescapeCppString((*it)[2])});
}

inline void collectLayoutKeyUses(const nlohmann::json& node, const std::string& where,
                                 KeyUses& found) {
  for (const char* field : {"localized", "placeholderLocalized"}) {
    if (!node.is_object()) break;
    const auto localized = node.find(field);
    if (localized == node.end()) continue;
    const bool wellFormed = localized->is_array() && localized->size() == 2 &&
                            (*localized)[0].is_string() && (*localized)[1].is_string();
    if (wellFormed)
      found.uses.push_back(
          {where, (*localized)[0].get<std::string>(), (*localized)[1].get<std::string>()});
    else
      found.problems.push_back(where + ": \"" + field + "\" must be [table, key], got " +
                               localized->dump());
  }
  if (node.is_structured())
    for (const auto& child : node) collectLayoutKeyUses(child, where, found);
}

// Every use in the C++ files under `codeFolder` and the layouts under `scenesFolder`, both
// searched with their subfolders.
inline KeyUses collectKeyUses(const std::filesystem::path& codeFolder,
                              const std::filesystem::path& scenesFolder) {
  namespace fs = std::filesystem;
  KeyUses found;
  auto filesOf = [](const fs::path& folder, std::initializer_list<const char*> extensions) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      for (const char* extension : extensions)
        if (entry.is_regular_file() && entry.path().extension() == extension)
          files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
  };
  for (const fs::path& file : filesOf(codeFolder, {".cpp", ".hpp"}))
    collectCodeKeyUses(readFile(file).value_or(""), file.string(), found);
  for (const fs::path& file : filesOf(scenesFolder, {".json"})) {
    const auto layout = nlohmann::json::parse(readFile(file).value_or(""), nullptr, false);
    if (layout.is_discarded())
      found.problems.push_back(file.string() + " is not valid JSON");
    else
      collectLayoutKeyUses(layout, file.string(), found);
  }
  return found;
}

}  // namespace quillby::tools
