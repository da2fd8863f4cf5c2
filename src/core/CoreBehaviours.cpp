/*
 * Binds the name "login" to its class, which layouts then use.
 */
#include "core/CoreBehaviours.hpp"

#include "core/login.hpp"
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerAppBehaviours(BehaviourRegistry& registry) {
  registry.add<login>("login");
}

}  // namespace quillby
