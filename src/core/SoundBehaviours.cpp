#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerSoundBehaviours(BehaviourRegistry& registry) {}

}  // namespace quillby
