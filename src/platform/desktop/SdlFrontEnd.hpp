#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/desktop/DrawList.hpp"
#include "platform/desktop/RendererChoice.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/InputEvent.hpp"
#include "platform/engine/Picture.hpp"
#include "platform/webview/WebViews.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace quillby {

class Log;
class Scene;
class GameObject;
class InputField;
class SdlRenderer;
class PosedCopies;

enum class WindowMode { Shown, Headless };

// The desktop window: opens SDL, turns its events into input events in canvas units, draws scenes
// scaled from the reference canvas to the window, and saves screenshots. A frame whose picture
// is the one the window already shows is not drawn again.
class SdlFrontEnd final {
 public:
  SdlFrontEnd(Log& log, std::filesystem::path assetFolder);
  ~SdlFrontEnd();

  // A headless window always draws in software.
  bool open(WindowMode mode, int width, int height, RendererKind renderer = RendererKind::Software);
  // Moves pending window events into `events`; false once the window was closed.
  bool pollInput(std::vector<InputEvent>& events);
  // Waits up to `seconds` for a window event; true when one is pending.
  bool waitForInput(double seconds);
  // Builds the frame's picture and draws it when it differs from the one shown; true when drawn.
  bool draw(Scene& scene, const InputField* focused, std::uint64_t frame,
            const GameObject* focusRing = nullptr);
  // The next frame is drawn whole, changed or not (the window lost its pixels).
  void redrawWhole();
  // Saves the current picture, drawing it first when the window's buffer does not hold it.
  bool saveScreenshot(const std::filesystem::path& file);
  // The current picture as pixels (empty when it cannot be read), drawn first when the window's
  // buffer does not hold it; before `present`.
  Picture readFrame();
  // Shows the frame drawn since the last present, if any.
  void present();
  void resize(int width, int height);
  // Frames drawn so far (frames whose picture had not changed are not counted).
  std::uint64_t framesDrawn() const { return framesDrawn_; }
  // Of those, frames drawn only where they changed.
  std::uint64_t partialFrames() const { return partialFrames_; }
  RendererKind renderer() const { return rendererKind_; }
  // How many textures the renderer keeps cached.
  std::size_t cachedTextures() const;
  // The list of the last frame built.
  const DrawList& drawList() const;

  // The canvas the window shows: the reference canvas widened or heightened to the window's shape.
  Vec2 canvasSize() const;
  Vec2 canvasToWindow(Vec2 point) const;
  Vec2 windowToCanvas(Vec2 point) const;
  unsigned windowId() const;
  // Where the window's inside lies on the desktop, in window points.
  DesktopArea desktopArea() const;

 private:
  Engine::WindowView view() const;
  float scale() const;
  void holdCurrentPicture();
  // Null when the renderer turns copies itself.
  PosedCopies* posedCopies();

  Log& log_;
  std::filesystem::path assetFolder_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
  bool sdlStarted_ = false;
  RendererKind rendererKind_ = RendererKind::Software;
  // The back buffer holds the current list's picture, not yet presented.
  bool bufferCurrent_ = false;
  std::uint64_t framesDrawn_ = 0;
  std::uint64_t partialFrames_ = 0;
  // The parts of the back buffer drawn since the last present.
  std::vector<PixelRect> presentAreas_;
};

}  // namespace quillby
