/*
 * Ties three hub components to the names layouts use, so these strings must match the layouts.
 */
#include "core/choice.hpp"
#include "core/parentalGate.hpp"
#include "core/populate.hpp"
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerHubBehaviours(BehaviourRegistry& registry) {
  registry.add<choice>("choice");
  registry.add<parentalGate>("parentalGate");
  registry.add<populate>("populate");
}

}  // namespace quillby
