#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerHubBehaviours(BehaviourRegistry& registry) {}

}  // namespace quillby
