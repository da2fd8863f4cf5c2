#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/net/LocalHttpServer.hpp"

namespace quillby {

// A reachability address on the loopback that holds every request until `answer()`: the time
// before the device has heard whether the internet answers, made as long as a test needs.
class SlowInternet {
 public:
  SlowInternet() {
    server_.server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
      while (!answered_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      response.status = 204;
    });
    server_.start();
  }
  // Lets a held request go however the test ends, before the server stops.
  ~SlowInternet() { answer(); }
  SlowInternet(const SlowInternet&) = delete;
  SlowInternet& operator=(const SlowInternet&) = delete;

  void answer() { answered_ = true; }
  std::string url() const { return server_.url("/"); }

 private:
  std::atomic<bool> answered_{false};
  LocalHttpServer server_;
};

}  // namespace quillby
