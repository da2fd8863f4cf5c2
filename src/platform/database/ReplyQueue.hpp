#pragma once

#include <utility>
#include <vector>

#include "platform/database/RealtimeDatabase.hpp"

namespace quillby {

// Answered requests waiting for their continuations, which run on the next delivery: never
// inside the call that made the request. Main thread only.
class ReplyQueue final {
 public:
  void add(DatabaseContinuation then, DatabaseReply reply) {
    waiting_.emplace_back(std::move(then), std::move(reply));
  }

  // Runs the continuations waiting now, in order; requests they make wait for the next delivery.
  void deliver() {
    auto now = std::exchange(waiting_, {});
    for (auto& [then, reply] : now)
      if (then) then(reply);
  }

  bool empty() const { return waiting_.empty(); }

 private:
  std::vector<std::pair<DatabaseContinuation, DatabaseReply>> waiting_;
};

}  // namespace quillby
