#pragma once

namespace quillby {

class BehaviourRegistry;

// Makes the screens and shared components of the app known to layouts by name.
void registerAppBehaviours(BehaviourRegistry& registry);

}  // namespace quillby
