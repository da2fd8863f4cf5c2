/*
 * Ties five behaviour classes to their names in the registry it is given; each name is spelled as
 * its class, so PetStore alone starts with a capital.
 */
#include "core/avatarButton.hpp"
#include "core/avatarStage.hpp"
#include "core/avatarStore.hpp"
#include "core/characterSelection.hpp"
#include "core/petStore.hpp"
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerAvatarBehaviours(BehaviourRegistry& registry) {
  registry.add<avatarButton>("avatarButton");
  registry.add<characterSelection>("characterSelection");
  registry.add<avatarStage>("avatarStage");
  registry.add<avatarStore>("avatarStore");
  registry.add<PetStore>("PetStore");
}

}  // namespace quillby
