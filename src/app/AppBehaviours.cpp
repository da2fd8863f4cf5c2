/*
 * Fills the registry through which layouts find behaviours by name: three types are added here
 * directly, the rest by one function per subsystem. Those functions are declared below rather than
 * included from headers, so a signature that drifts from its definition shows up only at link
 * time.
 */
#include "app/AppBehaviours.hpp"

#include "core/kitDemo.hpp"
#include "core/login.hpp"
#include "games/collision_test.hpp"
#include "platform/engine/BehaviourRegistry.hpp"
#include "platform/engine/Engine.hpp"

namespace quillby {

// Each subsystem lists its own behaviours in its own file.
void registerHubBehaviours(BehaviourRegistry& registry);
void registerAvatarBehaviours(BehaviourRegistry& registry);
void registerSoundBehaviours(BehaviourRegistry& registry);
void registerListBehaviours(BehaviourRegistry& registry);
void registerSpellingBehaviours(BehaviourRegistry& registry);
void registerMathsBehaviours(BehaviourRegistry& registry);
void registerResultsBehaviours(BehaviourRegistry& registry);

void registerAppBehaviours(BehaviourRegistry& registry) {
  registry.add<login>("login");
  registerHubBehaviours(registry);
  registerAvatarBehaviours(registry);
  registerSoundBehaviours(registry);
  registerListBehaviours(registry);
  registerSpellingBehaviours(registry);
  registerMathsBehaviours(registry);
  registerResultsBehaviours(registry);
  registry.add<kitDemo>("kitDemo");
  registry.add<collision_test>("collision_test");
}

void addAppSceneAliases(Engine& engine) {
  // The two names differ only in the case of their first letter.
  engine.addSceneAlias("tablesTester", "TablesTester");
}

}  // namespace quillby
