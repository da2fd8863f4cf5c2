#include "core/AudioScript.hpp"
#include "core/LowMemoryTrigger.hpp"
#include "core/MyButton.hpp"
#include "core/keyboardScript.hpp"
#include "core/login.hpp"
#include "core/muteSounds.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/BehaviourRegistry.hpp"

namespace quillby {

void registerSoundBehaviours(BehaviourRegistry& registry) {
  // Every sound effect the screens play asks the app's mute first; speech sources do not.
  AudioSource::setEffectsMutedQuery([] { return login::soundsAreMuted; });
  registry.add<muteSounds>("muteSounds");
  registry.add<AudioScript>("AudioScript");
  registry.add<LowMemoryTrigger>("LowMemoryTrigger");
  registry.add<keyboardScript>("keyboardScript");
  registry.add<MyButton>("MyButton");
}

}  // namespace quillby
