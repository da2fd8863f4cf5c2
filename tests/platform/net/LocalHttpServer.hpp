#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace quillby {

// An HTTP server on a free port of the loopback address, answering on its own thread for the
// length of a test. Routes are added to `server` before `start()`.
class LocalHttpServer {
 public:
  ~LocalHttpServer() { stop(); }

  void start() {
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void stop() {
    server.stop();
    if (thread_.joinable()) thread_.join();
  }
  std::string url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
};

}  // namespace quillby
