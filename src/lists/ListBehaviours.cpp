#include "lists/customSpellingLists.hpp"
#include "lists/spellingLists.hpp"
#include "lists/testOrPractice.hpp"
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerListBehaviours(BehaviourRegistry& registry) {
  registry.add<customSpellingLists>("customSpellingLists");
  registry.add<spellingLists>("spellingLists");
  registry.add<testOrPractice>("testOrPractice");
}

}  // namespace quillby
