#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/database/RealtimeDatabase.hpp"

namespace quillby {

// Delivers replies, as frames would, until every request's continuation has run (ten seconds
// at most).
inline void settle(RealtimeDatabase& database) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (database.busy() && std::chrono::steady_clock::now() < deadline) {
    database.deliverReplies();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(database.busy()) << "the database did not answer within ten seconds";
}

// Reads a node and waits for it.
inline DatabaseReply readNow(RealtimeDatabase& database, const DatabasePath& path) {
  DatabaseReply got;
  database.read(path, [&](const DatabaseReply& reply) { got = reply; });
  settle(database);
  return got;
}

}  // namespace quillby
