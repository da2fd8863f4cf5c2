#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/desktop/DrawList.hpp"
#include "platform/desktop/PosedCopies.hpp"
#include "platform/desktop/SdlFonts.hpp"
#include "platform/desktop/ShapeCache.hpp"
#include "platform/desktop/SvgRaster.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/TextFits.hpp"
#include "platform/engine/TextLayout.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace quillby {

class Log;
class Scene;
class GameObject;
class Image;
class Text;
class InputField;
class Slider;
class SlotRenderer;
class SdlPixelTextures;
struct RectTransform;
enum class TextAlign;

// Turns a scene into the draw list of a frame, in tree order: each object's image (a rounded
// shape or a picture), then its text (fitted to its rect by the text layout) or field, then its
// children. Shapes and pictures are rasterised from SVG at the size they are drawn, so they stay
// crisp at every window size; textures are cached by content and size. Everything drawn goes
// into the list (`list_.add`), never straight to the SDL renderer: the window is drawn from the
// list, and only when it changed.
class SdlRenderer final {
 public:
  SdlRenderer(SDL_Renderer* renderer, Log& log, std::filesystem::path assetFolder);
  ~SdlRenderer();

  bool loadFonts();
  // Builds the frame's list at `width` x `height` pixels; true when it differs from the one shown.
  // `focusRing` is the control the keyboard acts on: it gets a ring around it, drawn right after
  // the control and its children. `focused` is the field that shows a caret.
  bool build(Scene& scene, float scale, int width, int height, const InputField* focused,
             std::uint64_t frame, const GameObject* focusRing = nullptr);
  DrawList& list() { return list_; }
  // The copies of the figure parts' poses this renderer draws, for the painter in software.
  PosedCopies& posedCopies() { return posed_; }
  std::size_t cachedTextures() const {
    return texts_.size() + pictures_.size() + parts_.size() + shapes_.size();
  }

 private:
  void drawFocusRing(const GameObject& control, Rect rect);
  struct TextKey {
    std::string text;
    int pixelSize;
    std::uint32_t colour;
    auto operator<=>(const TextKey&) const = default;
  };

  void drawObject(Scene& scene, const GameObject& object, const InputField* focused);
  void drawImage(const Image& image, Rect rect, Vec3 rotation, Vec3 scale, bool pressed);
  void drawShape(const Image& image, Rect pixels, Colour tint);
  void drawRounded(ShapeKey key, Rect pixels);
  void copy(SDL_Texture* texture, Rect pixels, std::uint32_t colour = 0xFFFFFFFF);
  void drawPicture(const Image& image, Rect pixels, Vec3 rotation, Vec3 scale, Colour tint);
  void drawLines(const TextFit& fit, Colour colour, TextAlign align, Rect rect);
  void drawField(const InputField& field, Rect rect, bool focused);
  void drawSlider(const Slider& slider, Rect rect);
  void drawSlotPart(const SlotRenderer& part, Rect rect, const RectTransform& transform);
  const std::string& pictureSource(const std::string& sprite);
  SDL_Texture* textTexture(const TextKey& key, int& width, int& height);
  // A texture of a surface (which it frees); null on failure.
  SDL_Texture* textureOf(SDL_Surface* surface);
  // A picture at about `width` x `height`: its own size (an SVG keeps its aspect, a PNG its
  // pixels), or the size it is drawn at: an SVG whose aspect made it a pixel narrower or shorter
  // is stretched to it once, rather than at every frame (other scalings stay with the copy, which
  // shrinks with other roundings than a stretch made beforehand).
  // `tint` (0xRRGGBB) is multiplied into its colours once, so that its copies are not tinted.
  enum class PictureSize { Own, Drawn };
  SDL_Texture* pictureTexture(const std::string& sprite, int width, int height, PictureSize size,
                              std::uint32_t tint = 0xFFFFFF);
  Rect toPixels(Rect rect) const;
  void trimCaches();
  // Frees every cached texture the last list did not draw: on the second frame of a new scene,
  // what the screen before it left behind.
  void freeLeftBehind();

  SDL_Renderer* renderer_;
  Log& log_;
  std::filesystem::path assetFolder_;
  float scale_ = 1;
  std::uint64_t frame_ = 0;
  const GameObject* focusRing_ = nullptr;
  SdlFonts fonts_;
  TextLayout textLayout_{fonts_};
  SceneTextFits textFits_{textLayout_};
  std::map<TextKey, std::tuple<SDL_Texture*, int, int>> texts_;
  ShapeCache shapes_;
  PosedCopies posed_;
  DrawList list_;
  std::map<std::tuple<std::string, int, int, PictureSize, std::uint32_t>, SDL_Texture*> pictures_;
  std::map<std::string, std::string> pictureSources_;
  // A figure's part by its file, its slots' colours (their bits) and its size.
  std::map<std::tuple<std::string, std::vector<std::uint32_t>, int, int>, CroppedTexture> parts_;
  std::unique_ptr<SdlPixelTextures> pixelTextures_;
  const Scene* builtScene_ = nullptr;
  int framesOfScene_ = 0;
};

}  // namespace quillby
