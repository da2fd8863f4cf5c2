#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/database/DatabasePath.hpp"

namespace quillby {

class HttpClient;
class Log;
class Settings;

// What a request to the realtime database came back with.
struct DatabaseReply {
  bool ok = false;
  // The node a read found, with all its children (keys as stored: escaped); null when the node
  // does not exist, and for sets and removals.
  nlohmann::json value;
  std::string error;  // why it failed; never holds the database's token
};

using DatabaseContinuation = std::function<void(const DatabaseReply&)>;

// The realtime database the daily challenges and the boards share: a JSON tree whose nodes are
// set, read once with their children, and deleted. Requests never block the frame: each one's
// continuation runs on the main thread, on a later frame than the request, in the order the
// requests were made. A continuation may outlive the screen that asked: it captures shared
// state, never the screen.
//
// A set replaces the node and everything under it (setting null deletes it); a node whose last
// child goes away is gone too. Arrays are kept as objects keyed by index.
class RealtimeDatabase {
 public:
  virtual ~RealtimeDatabase() = default;

  virtual void set(const DatabasePath& path, nlohmann::json value,
                   DatabaseContinuation then = {}) = 0;
  virtual void read(const DatabasePath& path, DatabaseContinuation then) = 0;
  virtual void remove(const DatabasePath& path, DatabaseContinuation then = {}) = 0;

  // Runs the continuations of the requests answered since the last call; the frame loop calls
  // it once per frame, on the main thread.
  virtual void deliverReplies() = 0;
  // True while some request has not had its continuation run yet.
  virtual bool busy() const = 0;
};

// `value` with every object key escaped as a path key is: the keys a set writes are stored keys.
nlohmann::json withEscapedKeys(const nlohmann::json& value);

// The database the settings name: the hosted one at "databaseUrl" (with "databaseToken") when
// that is set, else the embedded store in the data folder.
std::unique_ptr<RealtimeDatabase> openRealtimeDatabase(const Settings& settings, HttpClient& http,
                                                       const std::filesystem::path& dataFolder,
                                                       Log& log);

}  // namespace quillby
