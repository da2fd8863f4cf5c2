#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/InputEvent.hpp"
#include "platform/engine/Picture.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace quillby {

class Log;
class Scene;
class GameObject;
class InputField;
class SdlRenderer;

enum class WindowMode { Shown, Headless };

// The desktop window: opens SDL, turns its events into input events in canvas units, draws scenes
// scaled from the reference canvas to the window, and saves screenshots.
class SdlFrontEnd final {
 public:
  SdlFrontEnd(Log& log, std::filesystem::path assetFolder);
  ~SdlFrontEnd();

  bool open(WindowMode mode, int width, int height);
  // Moves pending window events into `events`; false once the window was closed.
  bool pollInput(std::vector<InputEvent>& events);
  // Draws a frame; a screenshot taken before `present` shows it.
  void draw(Scene& scene, const InputField* focused, std::uint64_t frame,
            const GameObject* focusRing = nullptr);
  bool saveScreenshot(const std::filesystem::path& file);
  // The frame drawn last, as pixels (empty when it cannot be read); before `present`.
  Picture readFrame() const;
  void present();
  void resize(int width, int height);

  // The canvas the window shows: the reference canvas widened or heightened to the window's shape.
  Vec2 canvasSize() const;
  Vec2 canvasToWindow(Vec2 point) const;
  Vec2 windowToCanvas(Vec2 point) const;
  unsigned windowId() const;

 private:
  Engine::WindowView view() const;
  float scale() const;

  Log& log_;
  std::filesystem::path assetFolder_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
  bool sdlStarted_ = false;
};

}  // namespace quillby
