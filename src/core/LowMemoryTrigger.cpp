/*
 * Answers the engine's low-memory signal by dropping its texture list and then asking the engine
 * to unload.
 */
#include "core/LowMemoryTrigger.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"

namespace quillby {

void LowMemoryTrigger::start() {
  _textures = std::make_shared<std::vector<std::string>>();
  listener_ = scene().engine().lowMemory.addListener([this] { OnLowMemory(); });
}

void LowMemoryTrigger::onDestroy() {
  // The callback captures `this`, so it must be removed before the object goes; 0 means none is
  // registered.
  if (listener_ == 0) return;
  scene().engine().lowMemory.removeListener(listener_);
  listener_ = 0;
}

void LowMemoryTrigger::OnLowMemory() {
  _textures = std::make_shared<std::vector<std::string>>();
  scene().engine().unloadUnusedAssets();
}

}  // namespace quillby
