#pragma once

#include <set>
#include <string>
#include <string_view>

namespace quillby {

// Runtime permissions ("android.permission.POST_NOTIFICATIONS", the microphone, the camera).
// The desktop grants them all; tests may refuse some.
class Permissions final {
 public:
  bool granted(std::string_view permission) const {
    return !refused_.contains(std::string(permission));
  }
  void request(std::string_view permission) { requests_.insert(std::string(permission)); }
  bool wasRequested(std::string_view permission) const {
    return requests_.contains(std::string(permission));
  }
  void refuse(std::string permission) { refused_.insert(std::move(permission)); }

 private:
  std::set<std::string> refused_;
  std::set<std::string> requests_;
};

}  // namespace quillby
