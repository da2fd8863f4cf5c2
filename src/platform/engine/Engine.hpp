#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Event.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/InputEvent.hpp"
#include "platform/engine/PointerRouter.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Services.hpp"

namespace quillby {

class BehaviourRegistry;
class Image;
class InputField;
class SceneLoader;
class SoundLibrary;

// The frame loop. Each step: input, start of newly active behaviours, their update, routines and
// timed invokes, end-of-frame routines, removal of destroyed objects, and a requested scene change.
// Drawing is the front end's, after the step.
class Engine final {
 public:
  // The reference canvas the layouts are drawn for; windows scale it to fit.
  static constexpr Vec2 referenceCanvas{1280, 800};
  // How a window of `pixels` shows the canvas: the pixels per canvas unit (the reference canvas
  // fits the window) and the canvas it shows (the reference canvas widened or heightened to fill
  // it).
  struct WindowView {
    Vec2 canvas;
    float scale = 1;
  };
  static WindowView viewOf(Vec2 pixels) {
    const float scale = std::min(pixels.x / referenceCanvas.x, pixels.y / referenceCanvas.y);
    return {{pixels.x / scale, pixels.y / scale}, scale};
  }

  Engine(Services services, const BehaviourRegistry& registry, SceneLoader& loader);
  ~Engine();

  // Loads a scene at once (for start-up); false, with an error, when it cannot be loaded.
  bool loadScene(const std::string& name);
  // Loads a scene at the end of the current frame.
  void requestScene(std::string name);
  // A scene name that opens another scene's layout.
  void addSceneAlias(std::string alias, std::string layout);
  // The layout a scene name opens: its alias's, else its own.
  const std::string& layoutOf(const std::string& scene) const;
  // Whether a scene name (or alias) has a layout to open.
  bool sceneExists(std::string_view name) const;

  void step(double deltaSeconds, std::span<const InputEvent> input = {});

  Scene* scene() const { return scene_.get(); }
  const std::string& sceneName() const;
  const Services& services() const { return services_; }

  Vec2 canvasSize() const { return canvasSize_; }
  void setCanvasSize(Vec2 size) { canvasSize_ = size; }
  double deltaTime() const { return deltaTime_; }
  std::uint64_t frameCount() const { return frameCount_; }

  // Scene errors: missing objects, unknown handlers, layouts that do not load. Tests fail on them.
  void reportError(std::string message);
  const std::vector<std::string>& errors() const { return errors_; }

  InputField* focusedField() const;
  // The control the keyboard acts on, drawn with a focus ring: a button reached with Tab, else
  // the focused input field; none when neither is shown, or when it lies under a panel that has
  // the keyboard (it gets its focus back when the panel closes).
  GameObject* focusedControl() const;
  // The field that shows a caret: the focused field while it is shown and takes the typing.
  InputField* caretField() const;
  // The topmost shown object that takes pointer presses at `point`, if any: hidden and
  // scaled-to-nothing objects and their children take none; objects in a scroll view count only
  // inside its view.
  GameObject* hitTest(Vec2 point) const;
  // The button, field or slider a press at `point` goes to: the nearest at or above the hit.
  GameObject* pressTarget(Vec2 point) const;

  // The platform's low-memory warning: the front end raises it when the system runs short of
  // memory (the desktop only when a script asks), and screens listen to free what they can.
  Event<> lowMemory;
  // Raised by unloadUnusedAssets() after the engine's own caches are trimmed, so that the front
  // end can drop the pictures it no longer draws.
  Event<> assetsUnloaded;
  // Forgets every cached asset that nothing in use holds any more.
  void unloadUnusedAssets();

  // The last step moved bodies or showed new pixels (a picture file read again, a camera frame),
  // or a capture waits for a drawn frame: a front end that draws only on changes draws now.
  bool wantsFrame() const;

 private:
  void handleInput(const InputEvent& event);
  void pointerDown(Vec2 point);
  void pointerUp(Vec2 point);
  void pointerMove(Vec2 point);
  void cancelPress();
  void wheel(Vec2 point, float steps);
  void dragSlider(Vec2 point);
  void keyDown(Key key);
  void typed(const std::string& text);
  // The field that takes typing: the focused one, unless a panel above it has the keyboard.
  InputField* fieldInReach() const;
  bool pressPanelButton(std::string_view name);
  bool pressShortcut(std::string_view key);
  void moveFocus();
  void focus(GameObject* field);
  void startAndUpdateBehaviours();
  void refreshLocalizedTexts();
  void refreshPictureFiles(double deltaSeconds);
  void removeDestroyed();
  void switchSceneIfRequested();

  // Made only when the services came without a clip library; declared first so it outlives the
  // scene's audio sources.
  std::unique_ptr<SoundLibrary> ownSounds_;
  Services services_;
  const BehaviourRegistry& registry_;
  SceneLoader& loader_;
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> requestedScene_;
  std::map<std::string, std::string, std::less<>> aliases_;
  std::vector<std::string> errors_;
  Vec2 canvasSize_ = referenceCanvas;
  double deltaTime_ = 0;
  std::uint64_t frameCount_ = 0;
  GameObject* pressed_ = nullptr;
  PointerRouter pointer_;
  Vec2 lastPointer_;
  GameObject* tabbed_ = nullptr;  // a button reached with Tab
  std::uint64_t newestPicture_ = 0;
  // The destroy requests counted when the tree was last swept.
  std::uint64_t sweptRequests_ = 0;
  bool picturesChanged_ = false;
  // Every text shows its entry in the display language as of these counts (the language's
  // revision, the tree's and the texts given entries): until one moves there is nothing to
  // refresh.
  struct LocalizedAsOf {
    std::uint64_t language = 0, tree = 0, requests = 0;
    bool operator==(const LocalizedAsOf&) const = default;
  };
  std::optional<LocalizedAsOf> localizedAsOf_;
  // The images that show a file or pixels, found at these counts of the tree and of the images
  // given them: most screens have none, and a step need not look at every image.
  struct PicturedAsOf {
    std::uint64_t tree = 0, requests = 0;
    bool operator==(const PicturedAsOf&) const = default;
  };
  std::optional<PicturedAsOf> picturedAsOf_;
  std::vector<Image*> pictured_;
};

}  // namespace quillby
