#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// The behaviour types a layout may attach, by name ("login", "parentalGate", ...).
class BehaviourRegistry final {
 public:
  template <typename T>
  void add(std::string typeName) {
    factories_[std::move(typeName)] = [] { return std::make_unique<T>(); };
  }
  // A new behaviour of `typeName`, or null when no such type is registered.
  std::unique_ptr<Behaviour> create(std::string_view typeName) const;
  bool has(std::string_view typeName) const { return factories_.contains(typeName); }

 private:
  std::map<std::string, std::function<std::unique_ptr<Behaviour>()>, std::less<>> factories_;
};

}  // namespace quillby
