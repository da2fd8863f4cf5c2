#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/LocalHttpServer.hpp"

namespace quillby {

// A hosted realtime database for tests, on 127.0.0.1: a JSON tree in memory behind the REST
// protocol (GET, PUT and DELETE of "/<keys>.json", the token in the query parameter "auth").
// Like a hosted database it refuses keys holding ".", "#", "$", "[", "]" or control characters,
// and a node left without children disappears. Conditional writes: a request with the header
// "X-Firebase-ETag: true" is answered with the node's "ETag"; a PUT with "if-match" lands only
// while the node still has that ETag, else it is answered 412 with the node and its ETag.
class LocalJsonTreeServer {
 public:
  struct Seen {
    std::string method;
    std::string target;  // as it came, query included
  };

  explicit LocalJsonTreeServer(std::string token = "") : token_(std::move(token)) {
    // The handler captures this, so the object must stay at one address while the server runs.
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      handle(request, response);
    };
    http_.server.Get(".*", answer);
    http_.server.Put(".*", answer);
    http_.server.Delete(".*", answer);
    // Started last, once the handlers are registered and every member exists.
    http_.start();
  }
  // Stops while the mutex, tree and record still exist. They are declared after http_, so they are
  // destroyed before it, and a running handler would otherwise touch them.
  ~LocalJsonTreeServer() { http_.stop(); }

  std::string address() const { return http_.url(""); }

  nlohmann::json tree() const {
    std::lock_guard lock(mutex_);
    return tree_;
  }
  void setTree(nlohmann::json tree) {
    std::lock_guard lock(mutex_);
    tree_ = std::move(tree);
  }
  std::vector<Seen> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  // Each answer waits this long first, to try the client's time-out.
  std::atomic<int> delayMs{0};
  // The next this many conditional writes are refused as if another device had just written.
  std::atomic<int> refuseWrites{0};

 private:
  static bool validKey(const std::string& key) {
    if (key.empty()) return false;
    for (const char character : key) {
      // Without the cast, bytes of UTF-8 letters such as "ë" would be negative where char is
      // signed, and would be taken for control characters.
      const auto byte = static_cast<unsigned char>(character);
      if (byte < 0x20 || byte == 0x7F ||
          std::string_view(".#$[]").find(character) != std::string_view::npos)
        return false;
    }
    return true;
  }

  static void fail(httplib::Response& response, int status, const std::string& error) {
    response.status = status;
    response.set_content(nlohmann::json{{"error", error}}.dump(), "application/json");
  }

  // Removes empty objects left along the way.
  static void prune(nlohmann::json& node) {
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end();) {
      // Children go first, so a parent emptied by their removal is seen as empty and goes too. The
      // root itself is never erased, since only its owner could do that.
      prune(*it);
      if (it->is_null() || (it->is_object() && it->empty()))
        it = node.erase(it);
      else
        ++it;
    }
  }

  void handle(const httplib::Request& request, httplib::Response& response) {
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
    std::lock_guard lock(mutex_);
    seen_.push_back({request.method, request.target});
    if (!token_.empty() && request.get_param_value("auth") != token_)
      return fail(response, 401, "Permission denied");
    std::string path = request.target.substr(0, request.target.find('?'));
    path = httplib::detail::decode_url(path, false);
    if (path.size() < 6 || path.front() != '/' || !path.ends_with(".json"))
      return fail(response, 404, "Not a node");
    path = path.substr(1, path.size() - 6);
    std::vector<std::string> keys;
    for (std::size_t start = 0; !path.empty() && start <= path.size();) {
      const std::size_t slash = std::min(path.find('/', start), path.size());
      keys.push_back(path.substr(start, slash - start));
      if (!validKey(keys.back())) return fail(response, 400, "Invalid key");
      start = slash + 1;
    }
    const std::string current = nodeAt(keys);
    if (request.get_header_value("X-Firebase-ETag") == "true")
      response.set_header("ETag", etagOf(current));
    if (request.method == "GET") {
      response.set_content(current, "application/json");
      return;
    }
    const bool refused = request.has_header("if-match") && refuseWrites > 0 && refuseWrites-- > 0;
    if (refused || (request.has_header("if-match") &&
                    request.get_header_value("if-match") != etagOf(current))) {
      response.status = 412;
      response.set_header("ETag", etagOf(current));
      response.set_content(current, "application/json");
      return;
    }
    nlohmann::json value = nullptr;
    if (request.method == "PUT") {
      value = nlohmann::json::parse(request.body, nullptr, false);
      if (value.is_discarded()) return fail(response, 400, "Invalid data");
    }
    if (keys.empty()) {
      tree_ = value.is_null() ? nlohmann::json::object() : value;
    } else {
      nlohmann::json* node = &tree_;
      for (std::size_t index = 0; index + 1 < keys.size(); ++index) {
        if (!node->is_object()) *node = nlohmann::json::object();
        node = &(*node)[keys[index]];
      }
      if (!node->is_object()) *node = nlohmann::json::object();
      (*node)[keys.back()] = value;
    }
    prune(tree_);
    if (request.get_header_value("X-Firebase-ETag") == "true")
      response.set_header("ETag", etagOf(nodeAt(keys)));
    response.set_content(value.dump(), "application/json");
  }

  // The node's JSON text, "null" when it does not exist.
  std::string nodeAt(const std::vector<std::string>& keys) const {
    const nlohmann::json* node = &tree_;
    for (const auto& key : keys) {
      if (!node->is_object() || !node->contains(key)) return "null";
      node = &(*node)[key];
    }
    return node->dump();
  }
  static std::string etagOf(const std::string& node) {
    return "\"" + std::to_string(std::hash<std::string>{}(node)) + "\"";
  }

  std::string token_;
  LocalHttpServer http_;
  mutable std::mutex mutex_;
  nlohmann::json tree_ = nlohmann::json::object();
  std::vector<Seen> seen_;
};

}  // namespace quillby
