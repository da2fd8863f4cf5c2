#include "platform/desktop/SdlFrontEnd.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/desktop/SdlPictureCodec.hpp"
#include "platform/desktop/SdlRenderer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

Key keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    default:
      return Key::None;
  }
}

}  // namespace

SdlFrontEnd::SdlFrontEnd(Log& log, std::filesystem::path assetFolder)
    : log_(log), assetFolder_(std::move(assetFolder)) {}

SdlFrontEnd::~SdlFrontEnd() {
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) {
    TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

bool SdlFrontEnd::open(WindowMode mode, int width, int height) {
  if (mode == WindowMode::Headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_.error(std::string("the window cannot be opened: ") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) {
    log_.error(std::string("fonts cannot be used: ") + TTF_GetError());
    return false;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (mode == WindowMode::Headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow("quillby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (window_ == nullptr) {
    log_.error(std::string("the window cannot be created: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 640, 400);
  const Uint32 rendererFlags = mode == WindowMode::Headless
                                   ? SDL_RENDERER_SOFTWARE
                                   : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    log_.error(std::string("nothing can be drawn: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_StartTextInput();
  drawer_ = std::make_unique<SdlRenderer>(renderer_, log_, assetFolder_);
  return drawer_->loadFonts();
}

Engine::WindowView SdlFrontEnd::view() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Engine::viewOf({static_cast<float>(width), static_cast<float>(height)});
}

float SdlFrontEnd::scale() const {
  return view().scale;
}

Vec2 SdlFrontEnd::canvasSize() const {
  return view().canvas;
}

// Window coordinates are in window points; the renderer may have more pixels (high DPI).
Vec2 SdlFrontEnd::canvasToWindow(Vec2 point) const {
  int pixels = 0, points = 0, unused = 0;
  SDL_GetRendererOutputSize(renderer_, &pixels, &unused);
  SDL_GetWindowSize(window_, &points, &unused);
  const float pixelsPerPoint = points > 0 ? static_cast<float>(pixels) / points : 1;
  return point * (scale() / pixelsPerPoint);
}

Vec2 SdlFrontEnd::windowToCanvas(Vec2 point) const {
  const Vec2 unit = canvasToWindow({1, 1});
  return {point.x / unit.x, point.y / unit.y};
}

unsigned SdlFrontEnd::windowId() const {
  return SDL_GetWindowID(window_);
}

void SdlFrontEnd::resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
}

bool SdlFrontEnd::pollInput(std::vector<InputEvent>& events) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          events.push_back(InputEvent::pointerDown(windowToCanvas(
              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          events.push_back(InputEvent::pointerUp(windowToCanvas(
              {static_cast<float>(event.button.x), static_cast<float>(event.button.y)})));
        break;
      case SDL_MOUSEMOTION:
        events.push_back(InputEvent::pointerMove(windowToCanvas(
            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)})));
        break;
      case SDL_MOUSEWHEEL: {
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        events.push_back(InputEvent::wheel(windowToCanvas({static_cast<float>(event.wheel.mouseX),
                                                           static_cast<float>(event.wheel.mouseY)}),
                                           event.wheel.preciseY * flip));
        break;
      }
      case SDL_TEXTINPUT:
        events.push_back(InputEvent::typed(validUtf8(event.text.text)));
        break;
      case SDL_KEYDOWN:
        if (Key key = keyOf(event.key.keysym.sym); key != Key::None)
          events.push_back(InputEvent::keyDown(key));
        break;
      default:
        break;
    }
  }
  return open;
}

void SdlFrontEnd::draw(Scene& scene, const InputField* focused, std::uint64_t frame,
                       const GameObject* focusRing) {
  drawer_->draw(scene, scale(), focused, frame, focusRing);
}

void SdlFrontEnd::present() {
  SDL_RenderPresent(renderer_);
}

bool SdlFrontEnd::saveScreenshot(const std::filesystem::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const bool saved = SdlPictureCodec().savePng(readFrame(), file);
  if (!saved) log_.error("screenshot " + file.string() + " could not be saved");
  return saved;
}

}  // namespace quillby
