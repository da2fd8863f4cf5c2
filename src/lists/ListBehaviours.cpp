#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerListBehaviours(BehaviourRegistry& registry) {
  registry.add<spellingLists>("spellingLists");
  registry.add<testOrPractice>("testOrPractice");
}

}  // namespace quillby
