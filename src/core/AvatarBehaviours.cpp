#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerAvatarBehaviours(BehaviourRegistry& registry) {}

}  // namespace quillby
