#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Theme.hpp"

namespace quillby {

class BehaviourRegistry;
class Scene;

// Builds a scene from its layout file `<folder>/<name>.json`: the objects with their names, tags,
// rects and components, the behaviours attached to them, and the buttons and fields bound to
// behaviour handlers by name. Every fault (unknown behaviour, unknown handler, bad value) is a
// scene error; the rest of the layout still loads.
class SceneLoader final {
 public:
  explicit SceneLoader(std::filesystem::path sceneFolder);
  // Another folder of layouts, looked in after the scene folder (the tests' own scenes); the
  // theme stays the scene folder's.
  void addLayoutFolder(std::filesystem::path folder);

  bool load(std::string_view name, Scene& scene, const BehaviourRegistry& registry);
  bool exists(std::string_view name) const;
  const Theme& theme() const { return theme_; }

 private:
  std::filesystem::path fileOf(std::string_view name) const;

  std::filesystem::path folder_;
  std::vector<std::filesystem::path> moreFolders_;
  Theme theme_;
  std::string themeError_;
};

}  // namespace quillby
