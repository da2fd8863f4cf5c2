/*
 * Registers the spelling behaviours by name, each name matching its class, so that the registry
 * can tie a name to its type.
 */
#include "platform/engine/BehaviourRegistry.hpp"
#include "spelling/gameSelected.hpp"
#include "spelling/populateWordScramble.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {

void registerSpellingBehaviours(BehaviourRegistry& registry) {
  registry.add<spellingTest>("spellingTest");
  registry.add<gameSelected>("gameSelected");
  registry.add<populateWordScramble>("populateWordScramble");
}

}  // namespace quillby
