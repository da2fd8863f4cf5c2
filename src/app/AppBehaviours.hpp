#pragma once

namespace quillby {

class BehaviourRegistry;
class Engine;

// Makes the screens and shared components of the app known to layouts by name.
void registerAppBehaviours(BehaviourRegistry& registry);
// Scene names that open another scene's layout, as the screens call them.
void addAppSceneAliases(Engine& engine);

}  // namespace quillby
