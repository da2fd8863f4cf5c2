/*
 * Registers the four maths behaviours under their class names; populateNumberScramble looks up
 * "tablesTester" by such a name, so name and class must stay matched.
 */
#include "maths/populateNumberScramble.hpp"
#include "maths/tablesMenu.hpp"
#include "maths/tablesTestSelection.hpp"
#include "maths/tablesTester.hpp"
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerMathsBehaviours(BehaviourRegistry& registry) {
  registry.add<tablesMenu>("tablesMenu");
  registry.add<tablesTestSelection>("tablesTestSelection");
  registry.add<tablesTester>("tablesTester");
  registry.add<populateNumberScramble>("populateNumberScramble");
}

}  // namespace quillby
