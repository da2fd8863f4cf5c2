#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerSpellingBehaviours(BehaviourRegistry& registry) {}

}  // namespace quillby
