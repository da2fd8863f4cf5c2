#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace quillby {

// Frees memory when the platform warns that it runs short: the textures it holds are let go and
// the engine unloads every asset no longer in use. Layout: "behaviours": ["LowMemoryTrigger"].
class LowMemoryTrigger final : public Behaviour {
 public:
  void start() override;
  void update() override {}
  void onDestroy() override;

  void OnLowMemory();

  // Pictures held for the screen, by asset path; emptied on a low-memory warning.
  std::shared_ptr<std::vector<std::string>> _textures;

 private:
  int listener_ = 0;
};

}  // namespace quillby
