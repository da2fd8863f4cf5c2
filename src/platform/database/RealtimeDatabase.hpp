#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

// What `update` puts in a node's place, given the node as it is (null when it does not exist);
// nothing leaves the node as it is. Both values hold stored keys: a new key from typed text is
// made with `escapeKey`.
using DatabaseUpdate = std::function<std::optional<nlohmann::json>(const nlohmann::json& node)>;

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
  // Compares and sets in one step: `decide` is given the node and what it answers is written
  // only if nobody has changed the node since; if someone has, `decide` is asked again with the
  // node as it is now; after `kMostUpdateTries` writes refused that way the reply fails. So two
  // devices updating one node at once never lose a write. `decide` runs on the main thread,
  // during the call or on a later frame, perhaps more than once: it only looks at the node. The
  // reply's value is the node as the update left it.
  virtual void update(const DatabasePath& path, DatabaseUpdate decide,
                      DatabaseContinuation then = {}) = 0;
  static constexpr int kMostUpdateTries = 5;

  // Runs the continuations of the requests answered since the last call; the frame loop calls
  // it once per frame, on the main thread.
  virtual void deliverReplies() = 0;
  // True while some request has not had its continuation run yet.
  virtual bool busy() const = 0;
};

// `value` with every object key escaped as a path key is: the keys a set writes are stored keys.
nlohmann::json withEscapedKeys(const nlohmann::json& value);
// A node's children as an object by key: a hosted database may answer a node whose keys are all
// small numbers as an array, whose indices are the keys (null entries are no children). Empty for
// a value without children.
nlohmann::json keyedChildren(const nlohmann::json& node);

// The database the settings name: the hosted one at "databaseUrl" (with "databaseToken") when
// that is set, else the embedded store in the data folder.
std::unique_ptr<RealtimeDatabase> openRealtimeDatabase(const Settings& settings, HttpClient& http,
                                                       const std::filesystem::path& dataFolder,
                                                       Log& log);

}  // namespace quillby
