#include "platform/desktop/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/art/SlotRenderer.hpp"
#include "platform/desktop/SdlKitDrawing.hpp"
#include "platform/desktop/SdlPixelTextures.hpp"
#include "platform/engine/Button.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Line.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Slider.hpp"
#include "platform/engine/Text.hpp"
#include "platform/engine/Theme.hpp"

namespace quillby {
namespace {

constexpr std::size_t kCacheLimit = 600;

std::uint8_t channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

std::uint32_t packed(Colour colour) {
  return (channel(colour.r) << 24) | (channel(colour.g) << 16) | (channel(colour.b) << 8) |
         channel(colour.a);
}

// An SVG fill attribute of a colour, its alpha as the opacity.
std::string svgFill(Colour colour) {
  std::ostringstream fill;
  fill << "fill='" << hexColour(colour) << "' fill-opacity='" << colour.a << "'";
  return fill.str();
}

Colour multiplied(Colour a, Colour b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Log& log, std::filesystem::path assetFolder)
    : renderer_(renderer),
      log_(log),
      assetFolder_(std::move(assetFolder)),
      pixelTextures_(std::make_unique<SdlPixelTextures>(renderer)) {}

SdlRenderer::~SdlRenderer() {
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(std::get<0>(entry));
  for (auto& [key, texture] : shapes_) SDL_DestroyTexture(texture);
  for (auto& [key, texture] : pictures_)
    if (texture) SDL_DestroyTexture(texture);
  for (auto& [key, texture] : parts_)
    if (texture) SDL_DestroyTexture(texture);
}

bool SdlRenderer::loadFonts() {
  if (!fonts_.canOpen()) {
    log_.error("neither font can be opened (" + std::string(SdlFonts::kMainFont) + ", " +
               SdlFonts::kFallbackFont + ")");
    return false;
  }
  return true;
}

Rect SdlRenderer::toPixels(Rect rect) const {
  return {std::round(rect.x * scale_), std::round(rect.y * scale_), std::round(rect.width * scale_),
          std::round(rect.height * scale_)};
}

void SdlRenderer::draw(Scene& scene, float scale, const InputField* focused, std::uint64_t frame,
                       const GameObject* focusRing) {
  scale_ = scale;
  frame_ = frame;
  SDL_SetRenderDrawColor(renderer_, 250, 246, 238, 255);
  SDL_RenderClear(renderer_);
  for (const auto& child : scene.root().children()) drawObject(scene, *child, focused);
  if (focusRing != nullptr) drawFocusRing(*focusRing, scene.rectOf(*focusRing));
  pixelTextures_->endFrame();
  trimCaches();
}

void SdlRenderer::drawObject(Scene& scene, const GameObject& object, const InputField* focused) {
  if (!object.activeSelf()) return;
  const RectTransform& transform = object.rect();
  if (transform.scale.x == 0 || transform.scale.y == 0) return;
  const Rect rect = scene.rectOf(object);
  if (!insideClip(renderer_, toPixels(rect))) return;
  const Button* button = object.get<Button>();
  const bool pressed = button != nullptr && button->pressed;
  if (const Image* image = object.get<Image>())
    drawImage(*image, rect, transform.rotation, transform.scale, pressed);
  if (const SlotRenderer* part = object.get<SlotRenderer>()) drawSlotPart(*part, rect, transform);
  if (const Text* text = object.get<Text>()) {
    Rect textRect = Text::area(rect, object.get<Image>());
    if (pressed) textRect.y += 2;
    drawText(text->text(), text->fontSize, text->colour, text->align, textRect);
  }
  if (const InputField* field = object.get<InputField>()) drawField(*field, rect, field == focused);
  if (const Slider* slider = object.get<Slider>()) drawSlider(*slider, rect);
  if (const Line* line = object.get<Line>()) drawLine(renderer_, *line, scale_);
  std::optional<SdlClip> clip;
  if (const ScrollView* view = object.get<ScrollView>())
    clip.emplace(renderer_, toPixels(view->visibleRect(rect)));
  for (const auto& child : object.children()) drawObject(scene, *child, focused);
}

void SdlRenderer::drawFocusRing(const GameObject& control, Rect rect) {
  constexpr float kGap = 5, kWidth = 3;
  const Image* image = control.get<Image>();
  const float radius = (image != nullptr ? image->cornerRadius : 8) + kGap;
  const Rect ring{rect.x - kGap, rect.y - kGap, rect.width + 2 * kGap, rect.height + 2 * kGap};
  drawNineSlice("fill='none'", radius * scale_, kWidth * scale_, Colour{0.16f, 0.18f, 0.27f, 1},
                toPixels(ring));
}

void SdlRenderer::drawImage(const Image& image, Rect rect, Vec3 rotation, Vec3 scale,
                            bool pressed) {
  Colour tint = image.colour;
  if (pressed) tint = multiplied(tint, {0.88f, 0.88f, 0.88f, 1});
  if (pressed) rect.y += 2;
  const Rect pixels = toPixels(rect);
  if (pixels.width < 1 || pixels.height < 1) return;
  if (image.sprite.empty() && !image.showsPixels())
    drawShape(image, pixels, tint);
  else
    drawPicture(image, pixels, rotation, scale, tint);
}

// Rounded shapes are drawn as nine slices of one small rasterised tile: the corners as they are,
// the edges and the middle stretched from its centre lines. Rasterising costs the corner's area,
// not the shape's, so a full-screen panel is as cheap as a button.
void SdlRenderer::drawNineSlice(const std::string& fill, float radius, float border,
                                Colour borderColour, Rect pixels) {
  const int corner = static_cast<int>(std::ceil(std::max(radius, border))) + 1;
  const int tile = corner * 2 + 3;
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << tile << "' height='" << tile << "'>"
      << "<rect x='" << border / 2 << "' y='" << border / 2 << "' width='" << tile - border
      << "' height='" << tile - border << "' rx='" << std::max(0.0f, radius - border / 2) << "' "
      << fill;
  if (border > 0)
    svg << " stroke='" << hexColour(borderColour) << "' stroke-opacity='" << borderColour.a
        << "' stroke-width='" << border << "'";
  svg << "/></svg>";
  SDL_Texture* texture = svgTexture(svg.str(), tile, tile);
  if (texture == nullptr) return;
  const int x = static_cast<int>(pixels.x), y = static_cast<int>(pixels.y);
  const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
  const int cornerX = std::min(corner, width / 2), cornerY = std::min(corner, height / 2);
  const int middleWidth = width - cornerX * 2, middleHeight = height - cornerY * 2;
  const int columns[3][2] = {{0, cornerX}, {corner + 1, 1}, {tile - cornerX, cornerX}};
  const int rows[3][2] = {{0, cornerY}, {corner + 1, 1}, {tile - cornerY, cornerY}};
  const int targetColumns[3][2] = {
      {x, cornerX}, {x + cornerX, middleWidth}, {x + width - cornerX, cornerX}};
  const int targetRows[3][2] = {
      {y, cornerY}, {y + cornerY, middleHeight}, {y + height - cornerY, cornerY}};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const SDL_Rect source{columns[column][0], rows[row][0], columns[column][1], rows[row][1]};
      const SDL_Rect target{targetColumns[column][0], targetRows[row][0], targetColumns[column][1],
                            targetRows[row][1]};
      if (target.w > 0 && target.h > 0) SDL_RenderCopy(renderer_, texture, &source, &target);
    }
}

void SdlRenderer::drawShape(const Image& image, Rect pixels, Colour tint) {
  const float radius =
      std::min(image.cornerRadius * scale_, std::min(pixels.width, pixels.height) / 2);
  const float border = image.borderWidth * scale_;
  const float shadow = std::round(image.shadowOffset * scale_);
  if (radius <= 0 && border <= 0 && shadow <= 0) {
    SDL_SetRenderDrawColor(renderer_, channel(tint.r), channel(tint.g), channel(tint.b),
                           channel(tint.a));
    const SDL_Rect target{static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                          static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    SDL_RenderFillRect(renderer_, &target);
    return;
  }
  if (shadow > 0) {
    Rect below = pixels;
    below.y += shadow;
    drawNineSlice("fill='#000000' fill-opacity='0.18'", radius, 0, {}, below);
  }
  drawNineSlice(svgFill(tint), radius, border, image.borderColour, pixels);
}

SDL_Texture* SdlRenderer::textureOf(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  return texture;
}

SDL_Texture* SdlRenderer::rasterise(const std::string& svg, int width, int height) {
  if (svg.empty()) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  return textureOf(surface);
}

SDL_Texture* SdlRenderer::svgTexture(const std::string& svg, int width, int height) {
  if (auto it = shapes_.find(svg); it != shapes_.end()) return it->second;
  return shapes_[svg] = rasterise(svg, width, height);
}

SDL_Texture* SdlRenderer::pictureTexture(const std::string& sprite, int width, int height) {
  const auto key = std::make_tuple(sprite, width, height);
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  const auto file = assetFolder_ / sprite;
  SDL_Texture* texture = file.extension() == ".svg"
                             ? rasterise(pictureSource(sprite), width, height)
                             : textureOf(IMG_Load(file.string().c_str()));
  if (texture == nullptr) log_.error("picture " + sprite + " cannot be drawn");
  pictures_[key] = texture;
  return texture;
}

void SdlRenderer::drawPicture(const Image& image, Rect pixels, Vec3 rotation, Vec3 scale,
                              Colour tint) {
  // Pictures keep their shape inside their rect when asked to; an SVG is rasterised at the size it
  // fills, so it needs its own aspect first: ask for the natural size once at a small size.
  SDL_Texture* probe = image.showsPixels() ? pixelTextures_->textureOf(image.pixels().get())
                                           : pictureTexture(image.sprite, 64, 64);
  if (probe == nullptr) return;
  Rect target = pixels;
  if (image.preserveAspect) {
    int naturalWidth = 0, naturalHeight = 0;
    SDL_QueryTexture(probe, nullptr, nullptr, &naturalWidth, &naturalHeight);
    const float aspect = naturalHeight > 0 ? static_cast<float>(naturalWidth) / naturalHeight : 1;
    if (pixels.width / pixels.height > aspect) {
      target.width = pixels.height * aspect;
      target.x += (pixels.width - target.width) / 2;
    } else {
      target.height = pixels.width / aspect;
      target.y += (pixels.height - target.height) / 2;
    }
  }
  SDL_Texture* texture = image.showsPixels()
                             ? probe
                             : pictureTexture(image.sprite, static_cast<int>(target.width),
                                              static_cast<int>(target.height));
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
  SDL_SetTextureAlphaMod(texture, channel(tint.a));
  const SDL_Rect destination{static_cast<int>(target.x), static_cast<int>(target.y),
                             static_cast<int>(target.width), static_cast<int>(target.height)};
  int flip = SDL_FLIP_NONE;
  if ((scale.x < 0) != (std::fmod(std::abs(rotation.y), 360.0f) == 180.0f))
    flip |= SDL_FLIP_HORIZONTAL;
  if ((scale.y < 0) != (std::fmod(std::abs(rotation.x), 360.0f) == 180.0f))
    flip |= SDL_FLIP_VERTICAL;
  SDL_RenderCopyEx(renderer_, texture, nullptr, &destination, -rotation.z, nullptr,
                   static_cast<SDL_RendererFlip>(flip));
}

const std::string& SdlRenderer::pictureSource(const std::string& sprite) {
  auto source = pictureSources_.find(sprite);
  if (source == pictureSources_.end()) {
    std::ifstream stream(assetFolder_ / sprite, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    if (content.str().empty()) log_.error("picture " + sprite + " cannot be read");
    source = pictureSources_.emplace(sprite, content.str()).first;
  }
  return source->second;
}

// A figure's part: its SVG with the slot colours filled in, rasterised at the part's unscaled
// size (so a part that an animation squashes is not rasterised again each frame), then drawn
// scaled, turned and mirrored about its pivot.
void SdlRenderer::drawSlotPart(const SlotRenderer& part, Rect rect,
                               const RectTransform& transform) {
  const std::string& source = pictureSource(part.svg);
  if (source.empty()) return;
  const float scaleX = std::abs(transform.scale.x), scaleY = std::abs(transform.scale.y);
  const Rect pixels = toPixels(rect);
  const int width = static_cast<int>(std::lround(pixels.width / std::max(scaleX, 0.01f)));
  const int height = static_cast<int>(std::lround(pixels.height / std::max(scaleY, 0.01f)));
  if (width < 1 || height < 1 || pixels.width < 1 || pixels.height < 1) return;
  const std::string filled = part.filled(source);
  const auto key = std::make_tuple(filled, width, height);
  auto it = parts_.find(key);
  if (it == parts_.end()) {
    SDL_Texture* texture = rasterise(filled, width, height);
    if (texture == nullptr) log_.error("part picture " + part.svg + " cannot be drawn");
    it = parts_.emplace(key, texture).first;
  }
  if (it->second == nullptr) return;
  const SDL_Rect destination{static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                             static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
  const SDL_Point pivot{static_cast<int>(pixels.width * transform.pivot.x),
                        static_cast<int>(pixels.height * transform.pivot.y)};
  const int flip = transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  SDL_RenderCopyEx(renderer_, it->second, nullptr, &destination, -transform.rotation.z, &pivot,
                   static_cast<SDL_RendererFlip>(flip));
}

SDL_Texture* SdlRenderer::textTexture(const TextKey& key, int& width, int& height) {
  if (auto it = texts_.find(key); it != texts_.end()) {
    width = std::get<1>(it->second);
    height = std::get<2>(it->second);
    return std::get<0>(it->second);
  }
  TTF_Font* chosen = fonts_.fontFor(key.text, key.pixelSize);
  if (chosen == nullptr) return nullptr;
  const SDL_Color colour{static_cast<Uint8>(key.colour >> 24), static_cast<Uint8>(key.colour >> 16),
                         static_cast<Uint8>(key.colour >> 8), static_cast<Uint8>(key.colour)};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(chosen, key.text.c_str(), colour);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  width = surface->w;
  height = surface->h;
  SDL_FreeSurface(surface);
  texts_[key] = {texture, width, height};
  return texture;
}

// Each line of the text's fit, centred as a block on the rect and aligned in it line by line.
void SdlRenderer::drawText(const std::string& text, float fontSize, Colour colour, TextAlign align,
                           Rect rect) {
  if (text.empty() || colour.a <= 0) return;
  const Rect pixels = toPixels(rect);
  if (pixels.width < 1) return;
  const TextFit& fit = textLayout_.fit(text, fontSize, rect, scale_);
  float centre =
      pixels.y + pixels.height / 2 - static_cast<float>(fit.lines.size() - 1) * fit.lineAdvance / 2;
  for (const std::string& line : fit.lines) {
    int width = 0, height = 0;
    SDL_Texture* texture =
        line.empty() ? nullptr : textTexture({line, fit.pixelSize, packed(colour)}, width, height);
    if (texture != nullptr) {
      float x = pixels.x;
      if (align == TextAlign::Centre) x += (pixels.width - width) / 2;
      if (align == TextAlign::Right) x += pixels.width - width;
      const SDL_Rect target{static_cast<int>(x), static_cast<int>(centre - height / 2.0f), width,
                            height};
      SDL_RenderCopy(renderer_, texture, nullptr, &target);
    }
    centre += fit.lineAdvance;
  }
}

// A slider: a rounded track, filled up to the value, with a round knob at the value.
void SdlRenderer::drawSlider(const Slider& slider, Rect rect) {
  const Rect pixels = toPixels(rect);
  const float knob = pixels.height;
  const float trackHeight = std::max(4.0f, pixels.height * 0.36f);
  const Rect track{pixels.x + knob / 2, pixels.y + (pixels.height - trackHeight) / 2,
                   pixels.width - knob, trackHeight};
  if (track.width < 1) return;
  drawNineSlice(svgFill(slider.trackColour), trackHeight / 2, 0, {}, track);
  Rect filled = track;
  filled.width = std::round(track.width * std::clamp(slider.fraction(), 0.0f, 1.0f));
  if (filled.width >= trackHeight)
    drawNineSlice(svgFill(slider.fillColour), trackHeight / 2, 0, {}, filled);
  const Rect knobRect{track.x + filled.width - knob / 2, pixels.y, knob, knob};
  drawNineSlice("fill='#000000' fill-opacity='0.15'", knob / 2, 0, {},
                {knobRect.x, knobRect.y + 3, knob, knob});
  drawNineSlice(svgFill(slider.knobColour), knob / 2, std::max(2.0f, scale_ * 3), slider.fillColour,
                knobRect);
}

void SdlRenderer::drawField(const InputField& field, Rect rect, bool focused) {
  const Rect inner = InputField::textArea(rect);
  if (field.text().empty()) {
    drawText(field.placeholder, field.fontSize, field.placeholderColour, field.align, inner);
  } else {
    drawText(field.text(), field.fontSize, field.textColour, field.align, inner);
  }
  if (!focused || (frame_ / 30) % 2 == 1) return;
  // The caret: after the characters before it, measured in the font the text is drawn in.
  const int pixelSize = textLayout_.fit(field.text(), field.fontSize, inner, scale_).pixelSize;
  TTF_Font* chosen = fonts_.fontFor(field.text(), pixelSize);
  if (chosen == nullptr) return;
  std::string before = field.text();
  std::size_t characters = 0, cut = 0;
  for (; cut < before.size(); ++cut) {
    if ((static_cast<unsigned char>(before[cut]) & 0xC0) == 0x80) continue;
    if (characters++ == field.caretPosition()) break;
  }
  int full = 0, prefix = 0, lineHeight = TTF_FontHeight(chosen);
  TTF_SizeUTF8(chosen, field.text().c_str(), &full, nullptr);
  TTF_SizeUTF8(chosen, before.substr(0, cut).c_str(), &prefix, nullptr);
  const Rect pixels = toPixels(inner);
  float start = pixels.x;
  if (field.align == TextAlign::Centre) start += (pixels.width - full) / 2;
  if (field.align == TextAlign::Right) start += pixels.width - full;
  SDL_SetRenderDrawColor(renderer_, 60, 70, 110, 255);
  const SDL_Rect caret{static_cast<int>(start + prefix),
                       static_cast<int>(pixels.y + (pixels.height - lineHeight) / 2),
                       std::max(2, static_cast<int>(scale_ * 2)), lineHeight};
  SDL_RenderFillRect(renderer_, &caret);
}

void SdlRenderer::trimCaches() {
  if (texts_.size() > kCacheLimit) {
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(std::get<0>(entry));
    texts_.clear();
  }
  if (shapes_.size() > kCacheLimit) {
    for (auto& [key, texture] : shapes_) SDL_DestroyTexture(texture);
    shapes_.clear();
  }
  if (parts_.size() > kCacheLimit) {
    for (auto& [key, texture] : parts_)
      if (texture) SDL_DestroyTexture(texture);
    parts_.clear();
  }
  if (pictures_.size() > kCacheLimit) {
    for (auto& [key, texture] : pictures_)
      if (texture) SDL_DestroyTexture(texture);
    pictures_.clear();
  }
}

}  // namespace quillby
