/*
 * Registers the results screen's behaviour under the name "results".
 */
#include "platform/engine/BehaviourRegistry.hpp"
#include "results/results.hpp"

namespace quillby {

void registerResultsBehaviours(BehaviourRegistry& registry) {
  registry.add<results>("results");
}

}  // namespace quillby
