/*
 * Opens one SDL window with its renderer, turns SDL events into input in canvas units and puts a
 * scene's draw list on the screen. draw builds the list and paints the back buffer when the
 * picture changed; present then shows it. bufferCurrent_ ties the two together: painting sets it,
 * present clears it, and reading the frame back repaints the list when it is clear. rendererKind_
 * records what open ended up with and decides between painting changed parts and painting the
 * whole window. open has to succeed before a frame is drawn or input is polled.
 */
#include "platform/desktop/SdlFrontEnd.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/desktop/DrawListPainter.hpp"
#include "platform/desktop/SdlPictureCodec.hpp"
#include "platform/desktop/SdlRenderer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/text/Utf16.hpp"

namespace quillby {
namespace {

// Both Enter keys give the same Key. Key::None makes pollInput drop the press; printable
// characters reach it as text input instead.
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

// Members are destroyed after this body, so drawer_ is reset by hand: its textures must go before
// the renderer that made them, and its fonts before the font library stops. The null checks cover
// an open that failed halfway or was never called.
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

// A failure returns at once and leaves what was already made to the destructor. The hints come
// first because SDL reads the video driver's name while the video subsystem starts.
bool SdlFrontEnd::open(WindowMode mode, int width, int height, RendererKind renderer) {
  if (mode == WindowMode::Headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    renderer = RendererKind::Software;
  }
  rendererKind_ = renderer;
  // In software the window's pixels are the video driver's own shared memory, not a GL texture:
  // no GL library is loaded at all.
  if (renderer == RendererKind::Software) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_.error(std::string("the window cannot be opened: ") + SDL_GetError());
    return false;
  }
  // Set before the later steps can fail, so that the destructor still gives back the subsystem
  // when fonts, window or renderer cannot be had.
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
  const Uint32 rendererFlags = renderer == RendererKind::Software
                                   ? SDL_RENDERER_SOFTWARE
                                   : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  // The index -1 lets SDL take the first render driver that supports the flags.
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
  if (renderer_ == nullptr && renderer == RendererKind::Accelerated) {
    log_.info(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    // Set before the software attempt below, so that draw and present take the software path if it
    // succeeds.
    rendererKind_ = RendererKind::Software;
  }
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr && mode == WindowMode::Shown) {
    // A video driver whose windows have no pixels of their own draws only through a renderer.
    log_.info(std::string("no software renderer (") + SDL_GetError() + "), drawing accelerated");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // draw must now repaint the whole window each time, as this renderer's buffer does not keep
    // the last frame.
    rendererKind_ = RendererKind::Accelerated;
  }
  if (renderer_ == nullptr) {
    log_.error(std::string("nothing can be drawn: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // SDL reads this hint when a texture is created, so it has to be set before drawer_ makes its
  // first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_StartTextInput();
  drawer_ = std::make_unique<SdlRenderer>(renderer_, log_, assetFolder_);
  return drawer_->loadFonts();
}

// Measured in renderer pixels, not window points, so scale() is pixels per canvas unit.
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
  // With 1600 pixels across 800 points this is 2; at a scale of 1.5 the factor below is 0.75, and
  // canvas point (100, 40) lands on window point (75, 30). The ratio of the widths serves both
  // axes, and a window of no width counts as 1.
  const float pixelsPerPoint = points > 0 ? static_cast<float>(pixels) / points : 1;
  return point * (scale() / pixelsPerPoint);
}

// The mapping has no offset, so converting (1, 1) yields the factor of each axis, and dividing by
// it undoes canvasToWindow: at 0.75, (75, 30) becomes (100, 40) again.
Vec2 SdlFrontEnd::windowToCanvas(Vec2 point) const {
  const Vec2 unit = canvasToWindow({1, 1});
  return {point.x / unit.x, point.y / unit.y};
}

DesktopArea SdlFrontEnd::desktopArea() const {
  DesktopArea area;
  SDL_GetWindowPosition(window_, &area.x, &area.y);
  SDL_GetWindowSize(window_, &area.width, &area.height);
  return area;
}

unsigned SdlFrontEnd::windowId() const {
  return SDL_GetWindowID(window_);
}

void SdlFrontEnd::resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
}

// Empties SDL's queue and appends to `events` without clearing it. A quit does not end the loop,
// so input queued behind it is still delivered.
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
        // SDL reports flipped scrolling with the opposite sign; the factor turns it back, so a
        // flipped 0.5 is passed on as -0.5.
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
        // The repeat flag is not looked at, so a key held down gives one event for each repeat.
        if (Key key = keyOf(event.key.keysym.sym); key != Key::None)
          events.push_back(InputEvent::keyDown(key));
        break;
      case SDL_WINDOWEVENT:
        // Uncovered, restored or resized: what the window showed may be gone.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN)
          redrawWhole();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        redrawWhole();
        break;
      default:
        break;
    }
  }
  return open;
}

std::size_t SdlFrontEnd::cachedTextures() const {
  return drawer_ ? drawer_->cachedTextures() : 0;
}

const DrawList& SdlFrontEnd::drawList() const {
  return drawer_->list();
}

void SdlFrontEnd::redrawWhole() {
  drawer_->list().invalidate();
}

// The null event leaves what arrived in the queue for pollInput. Fractions of a millisecond are
// cut off: 0.25 waits 250 ms, while 0.0005 and negative values return without waiting.
bool SdlFrontEnd::waitForInput(double seconds) {
  const int milliseconds = std::max(0, static_cast<int>(seconds * 1000));
  return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

bool SdlFrontEnd::draw(Scene& scene, const InputField* focused, std::uint64_t frame,
                       const GameObject* focusRing) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // An unchanged picture leaves bufferCurrent_ and presentAreas_ alone, so a frame drawn earlier
  // and not yet presented stays due.
  if (!drawer_->build(scene, scale(), width, height, focused, frame, focusRing)) return false;
  DrawList& list = drawer_->list();
  // The software renderer draws on the window's own pixels, which keep the last frame: only the
  // parts that changed are drawn again. An accelerated renderer's buffer is undefined after a
  // present, so it is drawn whole.
  const PixelRect whole{0, 0, width, height};
  const std::vector<PixelRect> areas =
      rendererKind_ == RendererKind::Software ? list.changedAreas() : std::vector<PixelRect>{whole};
  // Refused commands are logged, but the frame still counts as drawn.
  if (const int refused = paint(renderer_, list, areas, posedCopies()); refused > 0)
    log_.error("the renderer refused " + std::to_string(refused) +
               " draw command(s): " + SDL_GetError());
  list.markShown();
  // Areas already presented are dropped. Two draws before one present add theirs together,
  // otherwise the first one's changes would never be copied to the screen.
  if (!bufferCurrent_) presentAreas_.clear();
  presentAreas_.insert(presentAreas_.end(), areas.begin(), areas.end());
  if (areas != std::vector<PixelRect>{whole}) ++partialFrames_;
  bufferCurrent_ = true;
  ++framesDrawn_;
  return true;
}

// An accelerated renderer turns a copy as cheaply as it copies it.
PosedCopies* SdlFrontEnd::posedCopies() {
  return rendererKind_ == RendererKind::Software ? &drawer_->posedCopies() : nullptr;
}

// In software only the part drawn is copied to the screen.
void SdlFrontEnd::present() {
  if (!bufferCurrent_) return;
  bufferCurrent_ = false;
  if (rendererKind_ == RendererKind::Software) {
    // SDL may hold draw commands back in a batch; they must reach the window's pixels before those
    // are copied.
    SDL_RenderFlush(renderer_);
    std::vector<SDL_Rect> areas;
    for (const PixelRect& area : presentAreas_)
      areas.push_back({area.x, area.y, area.width, area.height});
    // When this copy fails, the whole frame is presented through the renderer below.
    if (SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size())) == 0)
      return;
  }
  SDL_RenderPresent(renderer_);
}

// After a present the back buffer's content is undefined, and a frame whose picture had not
// changed was not drawn: draw the current picture whole before it is read.
void SdlFrontEnd::holdCurrentPicture() {
  if (bufferCurrent_ || drawer_ == nullptr) return;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Replaces the older areas, because the whole buffer is painted again and a later present must
  // copy all of it. The repaint is not counted in framesDrawn_.
  presentAreas_ = {PixelRect{0, 0, width, height}};
  paint(renderer_, drawer_->list(), presentAreas_.front(), posedCopies());
  bufferCurrent_ = true;
}

bool SdlFrontEnd::saveScreenshot(const std::filesystem::path& file) {
  std::error_code ignored;
  // A bare file name has no folder to create. An error here is ignored because the save that
  // follows then fails and is logged.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  const bool saved = SdlPictureCodec().savePng(readFrame(), file);
  if (!saved) log_.error("screenshot " + file.string() + " could not be saved");
  return saved;
}

}  // namespace quillby
