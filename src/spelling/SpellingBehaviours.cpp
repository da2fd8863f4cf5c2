#include "platform/engine/BehaviourRegistry.hpp"
#include "spelling/spellingTest.hpp"

namespace quillby {

void registerSpellingBehaviours(BehaviourRegistry& registry) {
  registry.add<spellingTest>("spellingTest");
}

}  // namespace quillby
