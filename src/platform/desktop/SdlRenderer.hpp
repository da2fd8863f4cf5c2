#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/desktop/SdlFonts.hpp"
#include "platform/engine/Geometry.hpp"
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

// Draws a scene's objects in tree order: each object's image (a rounded shape or a picture), then
// its text (fitted to its rect by the text layout) or field, then its children. Shapes and pictures
// are rasterised from SVG at the size they are drawn, so they stay crisp at every window size;
// textures are cached by content and size.
class SdlRenderer final {
 public:
  SdlRenderer(SDL_Renderer* renderer, Log& log, std::filesystem::path assetFolder);
  ~SdlRenderer();

  bool loadFonts();
  // `focusRing` is the control the keyboard acts on: it gets a ring around it.
  void draw(Scene& scene, float scale, const InputField* focused, std::uint64_t frame,
            const GameObject* focusRing = nullptr);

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
  void drawNineSlice(const std::string& fill, float radius, float border, Colour borderColour,
                     Rect pixels);
  void drawPicture(const Image& image, Rect pixels, Vec3 rotation, Vec3 scale, Colour tint);
  void drawText(const std::string& text, float fontSize, Colour colour, TextAlign align, Rect rect);
  void drawField(const InputField& field, Rect rect, bool focused);
  void drawSlider(const Slider& slider, Rect rect);
  void drawSlotPart(const SlotRenderer& part, Rect rect, const RectTransform& transform);
  const std::string& pictureSource(const std::string& sprite);
  SDL_Texture* textTexture(const TextKey& key, int& width, int& height);
  SDL_Texture* svgTexture(const std::string& svg, int width, int height);
  // A texture of an SVG text at a pixel size, and of a surface (which it frees); null on failure.
  SDL_Texture* rasterise(const std::string& svg, int width, int height);
  SDL_Texture* textureOf(SDL_Surface* surface);
  SDL_Texture* pictureTexture(const std::string& sprite, int width, int height);
  Rect toPixels(Rect rect) const;
  void trimCaches();

  SDL_Renderer* renderer_;
  Log& log_;
  std::filesystem::path assetFolder_;
  float scale_ = 1;
  std::uint64_t frame_ = 0;
  SdlFonts fonts_;
  TextLayout textLayout_{fonts_};
  std::map<TextKey, std::tuple<SDL_Texture*, int, int>> texts_;
  std::map<std::string, SDL_Texture*> shapes_;
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> pictures_;
  std::map<std::string, std::string> pictureSources_;
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> parts_;
  std::unique_ptr<SdlPixelTextures> pixelTextures_;
};

}  // namespace quillby
