/*
 * Builds a behaviour by type name and stores the name and factory in it, because cloneFor needs
 * both.
 */
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

std::unique_ptr<Behaviour> BehaviourRegistry::create(std::string_view typeName) const {
  auto it = factories_.find(typeName);
  if (it == factories_.end()) return nullptr;
  auto behaviour = it->second();
  behaviour->typeName_ = it->first;
  behaviour->factory_ = it->second;
  return behaviour;
}

}  // namespace quillby
