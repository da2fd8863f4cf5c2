#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerListBehaviours(BehaviourRegistry& registry) {}

}  // namespace quillby
