/*
 * Numbers component types in the order they are first asked for, under one lock.
 */
#include "platform/engine/Component.hpp"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace quillby {

std::size_t componentKind(const std::type_info& type) {
  static std::mutex guard;
  static std::unordered_map<std::type_index, std::size_t> kinds;
  const std::lock_guard lock(guard);
  // Counting starts at 1, as `Component::kind` reads 0 as not looked up yet.
  return kinds.try_emplace(std::type_index(type), kinds.size() + 1).first->second;
}

}  // namespace quillby
