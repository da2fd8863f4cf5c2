/*
 * Checks how the online state is derived from HEAD requests to a configured address, how long an
 * answer is kept and when nothing is asked. A loopback server answers every request with 204 and
 * counts the HEAD ones. Asking `online()` may start a check in the background, so the tests poll
 * through `settle` until none is under way.
 */
#include "platform/net/Reachability.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/device/Settings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/LocalHttpServer.hpp"

namespace quillby {
namespace {

using namespace std::chrono_literals;

class ReachabilityCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    log.startCapture();
    // Runs ahead of any routing, so no route has to be registered for "/check".
    server.server.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
          if (request.method == "HEAD") ++heads;
          response.status = 204;
          return httplib::Server::HandlerResponse::Handled;
        });
    server.start();
    // Set after the start, as the port in the address is known only then.
    settings.set("reachabilityUrl", server.url("/check"));
  }
  // Asks until the check on its way has answered.
  bool settle(Reachability& reachability) {
    bool online = reachability.online();
    // Gives up after 300 * 10 ms = 3 s and returns the last state seen, so a check that hangs
    // fails the test instead of blocking it.
    for (int i = 0; i < 300 && reachability.checking(); ++i) {
      std::this_thread::sleep_for(10ms);
      online = reachability.online();
    }
    return online;
  }

  Log log;
  LocalHttpServer server;
  // Counted on the server's threads and read on the test's.
  std::atomic<int> heads{0};
  Settings settings{{}, [](const std::string&) { return std::nullopt; }};
};

TEST_F(ReachabilityCheck, OfflineUntilAnAnswerThenTheAnswerIsKeptForAWhile) {
  CurlHttpClient http(log);
  Reachability reachability(http, settings);
  EXPECT_FALSE(reachability.online()) << "no answer yet is offline";
  EXPECT_TRUE(settle(reachability));
  EXPECT_EQ(heads, 1);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(reachability.online());
  EXPECT_EQ(heads, 1) << "a fresh answer is not asked again";
}

TEST_F(ReachabilityCheck, AStaleAnswerIsCheckedAgainAndALostServerMeansOffline) {
  // Keeps an answer for no time at all, so the state is asked for anew after the server has
  // stopped.
  settings.set("reachabilitySeconds", "0");
  CurlHttpClient http(log);
  Reachability reachability(http, settings);
  EXPECT_TRUE(settle(reachability));
  server.stop();
  EXPECT_FALSE(settle(reachability));
}

TEST_F(ReachabilityCheck, TheOfflineSettingAsksNothing) {
  settings.set("offline", "true");
  CurlHttpClient http(log);
  Reachability reachability(http, settings);
  // Even a check asked for directly must send nothing while the setting is on; the count of 0
  // below proves it.
  reachability.check();
  EXPECT_FALSE(settle(reachability));
  EXPECT_EQ(heads, 0);
  OfflineHttpClient none;
  settings.set("offline", "");
  Reachability withoutNetwork(none, settings);
  EXPECT_FALSE(withoutNetwork.online());
  EXPECT_FALSE(withoutNetwork.checking());
}

}  // namespace
}  // namespace quillby
