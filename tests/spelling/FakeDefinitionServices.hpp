#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/LocalHttpServer.hpp"

namespace quillby {

// Stand-ins for the two dictionary services and the completion service on one local port, each
// answering in its service's JSON. The English one knows "cat", the French one "chat" (and "vide"
// with a null definition); the completion service defines any word. Every request is noted with
// the headers that matter.
class FakeDefinitionServices {
 public:
  struct Seen {
    std::string path;
    std::string key;   // x-rapidapi-key, or the bearer token of the completion service
    std::string host;  // x-rapidapi-host
    std::string body;
  };

  FakeDefinitionServices() {
    http.server.Get(R"(/language/v1/entries/en/(.*))",
                    [this](const httplib::Request& request, httplib::Response& response) {
                      note(request);
                      if (request.matches[1] != "cat") {
                        response.status = 404;
                        return;
                      }
                      response.set_content(
                          R"({"entries": [{"lexemes": [{"senses": [
                             {"definition": "a small animal with soft fur"}]}]}]})",
                          "application/json");
                    });
    http.server.Get(R"(/mot/(.*)/definitions)",
                    [this](const httplib::Request& request, httplib::Response& response) {
                      note(request);
                      const std::string word = request.matches[1];
                      if (word == "chat")
                        response.set_content(R"([{"definition": "petit animal à poils doux"}])",
                                             "application/json");
                      else if (word == "vide")
                        response.set_content(R"([{"definition": null}])", "application/json");
                      else
                        response.set_content("[]", "application/json");
                    });
    http.server.Post(
        "/v1/completions", [this](const httplib::Request& request, httplib::Response& response) {
          note(request);
          response.set_content(R"({"choices": [{"text": "\n\nein kleines Tier"}, {"text": "x"}]})",
                               "application/json");
        });
    http.start();
  }

  std::string address() const { return http.url(); }
  std::vector<Seen> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

  LocalHttpServer http;

 private:
  void note(const httplib::Request& request) {
    std::string key = request.get_header_value("x-rapidapi-key");
    const std::string bearer = request.get_header_value("Authorization");
    if (key.empty() && bearer.rfind("Bearer ", 0) == 0) key = bearer.substr(7);
    std::lock_guard lock(mutex_);
    seen_.push_back(
        {request.target, key, request.get_header_value("x-rapidapi-host"), request.body});
  }

  mutable std::mutex mutex_;
  std::vector<Seen> seen_;
};

}  // namespace quillby
