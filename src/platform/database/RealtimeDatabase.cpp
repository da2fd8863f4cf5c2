/*
 * Picks the realtime database from the settings, and converts JSON between the shapes callers use
 * and the keys the tree stores.
 */
#include "platform/database/RealtimeDatabase.hpp"

#include "platform/database/EmbeddedDatabase.hpp"
#include "platform/database/HostedDatabase.hpp"
#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"

namespace quillby {

// Goes down through objects and arrays, copying as it goes. Only object keys change; string values
// stay as they are.
nlohmann::json withEscapedKeys(const nlohmann::json& value) {
  if (value.is_object()) {
    nlohmann::json escaped = nlohmann::json::object();
    for (const auto& [key, child] : value.items()) escaped[escapeKey(key)] = withEscapedKeys(child);
    return escaped;
  }
  if (value.is_array()) {
    nlohmann::json escaped = nlohmann::json::array();
    for (const auto& child : value) escaped.push_back(withEscapedKeys(child));
    return escaped;
  }
  return value;
}

// An index becomes its decimal key and nulls are skipped: [null,5] gives {"1":5}. A plain value or
// null gives an empty object.
nlohmann::json keyedChildren(const nlohmann::json& node) {
  if (node.is_object()) return node;
  nlohmann::json children = nlohmann::json::object();
  if (node.is_array())
    for (std::size_t at = 0; at < node.size(); ++at)
      if (!node[at].is_null()) children[std::to_string(at)] = node[at];
  return children;
}

// The hosted client keeps references to `http` and `log`, so both must outlive the database
// returned here.
std::unique_ptr<RealtimeDatabase> openRealtimeDatabase(const Settings& settings, HttpClient& http,
                                                       const std::filesystem::path& dataFolder,
                                                       Log& log) {
  const std::string address = settings.get("databaseUrl");
  if (address.empty())
    return std::make_unique<EmbeddedDatabase>(dataFolder / EmbeddedDatabase::kFileName, log);
  // The address is not logged either: it may carry a name and password.
  log.info("The challenge boards use the hosted realtime database set in the settings");
  return std::make_unique<HostedDatabase>(http, address, settings.get("databaseToken"), log);
}

}  // namespace quillby
