#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/net/HttpClient.hpp"

namespace quillby {

// Waits up to ten seconds for a request to be answered, for tests outside the frame loop.
inline HttpResponse waitForCall(const std::shared_ptr<HttpCall>& call) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!call->done() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(call->done()) << "no answer within ten seconds";
  return call->response();
}

}  // namespace quillby
