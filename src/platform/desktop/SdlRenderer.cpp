#include "platform/desktop/SdlRenderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/art/SlotRenderer.hpp"
#include "platform/desktop/FreedMemory.hpp"
#include "platform/desktop/SdlKitDrawing.hpp"
#include "platform/desktop/SdlPixelTextures.hpp"
#include "platform/desktop/TextureCopy.hpp"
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

namespace quillby {
namespace {

// Counted for each cache on its own. trimCaches empties a cache that has passed it at the start of
// the next build, so a single frame may go beyond it.
constexpr std::size_t kCacheLimit = 600;

// Without the clamp a value above 1 would wrap in the cast: 1.2 would become 306 and then 50
// instead of 255.
std::uint8_t channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

std::uint32_t packed(Colour colour) {
  return (channel(colour.r) << 24) | (channel(colour.g) << 16) | (channel(colour.b) << 8) |
         channel(colour.a);
}

// These constants use the layout of packed: red in the top byte, alpha in the lowest.
constexpr std::uint32_t kBackground = 0xFAF6EEFF;
constexpr std::uint32_t kShadowColour = 0x0000002E;  // black at 18 %
// Alpha 0x26 is 38 of 255, about 15 %, so a little lighter than the shadow of other shapes.
constexpr std::uint32_t kKnobShadowColour = 0x00000026;

// Drops fractions. Rectangles from toPixels are whole already, but centred text and fitted
// pictures can arrive with a fraction, and 10.5 becomes 10.
PixelRect pixelRect(Rect pixels) {
  return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
          static_cast<int>(pixels.height)};
}

// Whole tenths of a pixel make radii and border widths exact cache keys: 12.34 gives 123, and so
// does 12.31, so both share one texture.
int tenths(float pixels) {
  return static_cast<int>(std::lround(pixels * 10));
}

Colour multiplied(Colour a, Colour b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Log& log, std::filesystem::path assetFolder)
    : renderer_(renderer),
      log_(log),
      assetFolder_(std::move(assetFolder)),
      shapes_(renderer, log),
      posed_(renderer),
      pixelTextures_(std::make_unique<SdlPixelTextures>(renderer)) {}

// The SDL renderer is only borrowed and must still exist here, because destroying it first would
// leave these texture pointers dangling.
SdlRenderer::~SdlRenderer() {
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(std::get<0>(entry));
  for (auto& [key, texture] : pictures_)
    if (texture) SDL_DestroyTexture(texture);
  for (auto& [key, part] : parts_)
    if (part.texture) SDL_DestroyTexture(part.texture);
}

// Only checks that a font can be opened; the fonts for drawing are fetched from fonts_ by text and
// pixel size.
bool SdlRenderer::loadFonts() {
  if (!fonts_.canOpen()) {
    log_.error("neither font can be opened (" + std::string(SdlFonts::kMainFont) + ", " +
               SdlFonts::kFallbackFont + ")");
    return false;
  }
  return true;
}

// Position and size are rounded separately, so a size does not change as its object moves. At
// scale 1.5, x 10.4 becomes 16 and width 5.4 becomes 8.
Rect SdlRenderer::toPixels(Rect rect) const {
  return {std::round(rect.x * scale_), std::round(rect.y * scale_), std::round(rect.width * scale_),
          std::round(rect.height * scale_)};
}

bool SdlRenderer::build(Scene& scene, float scale, int width, int height, const InputField* focused,
                        std::uint64_t frame, const GameObject* focusRing) {
  scale_ = scale;
  frame_ = frame;
  framesOfScene_ = &scene == builtScene_ ? framesOfScene_ + 1 : 0;
  builtScene_ = &scene;
  // Before the list is built, so that no command refers to a texture freed here.
  if (framesOfScene_ == 1) freeLeftBehind();
  trimCaches();
  list_.begin(width, height, kBackground);
  focusRing_ = focusRing;
  textFits_.begin(scene, scale);
  for (const auto& child : scene.root().children()) drawObject(scene, *child, focused);
  for (SDL_Texture* freed : pixelTextures_->endFrame()) posed_.forget(freed);
  return list_.changed();
}

void SdlRenderer::copy(SDL_Texture* texture, Rect pixels, std::uint32_t colour) {
  DrawCommand command;
  command.texture = texture;
  command.target = pixelRect(pixels);
  command.colour = colour;
  list_.add(command);
}

void SdlRenderer::drawObject(Scene& scene, const GameObject& object, const InputField* focused) {
  if (!object.activeSelf()) return;
  const RectTransform& transform = object.rect();
  if (transform.scale.x == 0 || transform.scale.y == 0) return;
  const Rect rect = scene.rectOf(object);
  if (!insideClip(list_, toPixels(rect))) return;
  const Button* button = object.get<Button>();
  const bool pressed = button != nullptr && button->pressed;
  if (const Image* image = object.get<Image>())
    drawImage(*image, rect, transform.rotation, transform.scale, pressed);
  if (const SlotRenderer* part = object.get<SlotRenderer>()) drawSlotPart(*part, rect, transform);
  if (const Text* text = object.get<Text>()) {
    Rect textRect = Text::area(rect, object.get<Image>());
    if (pressed) textRect.y += 2;
    drawLines(textFits_.ofText(object, *text, textRect), text->colour, text->align, textRect);
  }
  if (const InputField* field = object.get<InputField>()) drawField(*field, rect, field == focused);
  if (const Slider* slider = object.get<Slider>()) drawSlider(*slider, rect);
  if (const Line* line = object.get<Line>()) drawLine(list_, *line, scale_);
  std::optional<DrawClip> clip;
  if (const ScrollView* view = object.get<ScrollView>())
    clip.emplace(list_, toPixels(view->visibleRect(rect)));
  for (const auto& child : object.children()) drawObject(scene, *child, focused);
  clip.reset();
  // The ring goes with its control in drawing order, so that whatever is drawn later (a panel
  // over the control) covers it too.
  if (&object == focusRing_) drawFocusRing(object, rect);
}

void SdlRenderer::drawFocusRing(const GameObject& control, Rect rect) {
  constexpr float kGap = 5, kWidth = 3;
  const Image* image = control.get<Image>();
  // Adding the gap to the radius keeps the ring's corners parallel to the control's: a radius of
  // 10 gives 15. A control without an image counts as having a radius of 8.
  const float radius = (image != nullptr ? image->cornerRadius : 8) + kGap;
  const Rect ring{rect.x - kGap, rect.y - kGap, rect.width + 2 * kGap, rect.height + 2 * kGap};
  ShapeKey key;
  key.radiusTenths = tenths(radius * scale_);
  key.borderTenths = tenths(kWidth * scale_);
  key.borderColour = packed(Colour{0.16f, 0.18f, 0.27f, 1});
  drawRounded(key, toPixels(ring));
}

void SdlRenderer::drawImage(const Image& image, Rect rect, Vec3 rotation, Vec3 scale,
                            bool pressed) {
  Colour tint = image.colour;
  // Darkens the colour channels by 12 % and leaves alpha as it is, so a translucent button stays
  // equally translucent.
  if (pressed) tint = multiplied(tint, {0.88f, 0.88f, 0.88f, 1});
  if (pressed) rect.y += 2;
  const Rect pixels = toPixels(rect);
  // drawPicture divides by the height, and textures need at least one pixel each way, so smaller
  // rectangles stop here.
  if (pixels.width < 1 || pixels.height < 1) return;
  if (image.sprite.empty() && !image.showsPixels())
    drawShape(image, pixels, tint);
  else
    drawPicture(image, pixels, rotation, scale, tint);
}

// A rounded shape, its shadow included, is drawn in pieces from the shape cache. Its inside,
// clear of the corners and the soft edge, is opaque when its colours are.
void SdlRenderer::drawRounded(ShapeKey key, Rect pixels) {
  key.width = static_cast<int>(pixels.width);
  key.height = static_cast<int>(pixels.height);
  const PixelRect at = pixelRect(pixels);
  for (DrawCommand& command : shapes_.commands(key, at.x, at.y)) list_.add(std::move(command));
}

void SdlRenderer::drawShape(const Image& image, Rect pixels, Colour tint) {
  // A radius beyond half the shorter side would make the corners overlap: in a 100 x 30 shape a
  // radius of 20 is cut to 15.
  const float radius =
      std::min(image.cornerRadius * scale_, std::min(pixels.width, pixels.height) / 2);
  const float border = image.borderWidth * scale_;
  const float shadow = std::round(image.shadowOffset * scale_);
  // A plain rectangle needs no texture and no cache entry. Its edges are sharp, so the whole
  // target can count as opaque.
  if (radius <= 0 && border <= 0 && shadow <= 0) {
    DrawCommand command;
    command.target = pixelRect(pixels);
    command.colour = packed(tint);
    if (channel(tint.a) == 255) command.opaque = command.target;
    list_.add(command);
    return;
  }
  ShapeKey key;
  key.radiusTenths = tenths(radius);
  key.borderTenths = tenths(border);
  // The tint, with any darkening for a press, goes into the fill only; the border keeps its own
  // colour.
  key.fill = packed(tint);
  key.borderColour = packed(image.borderColour);
  key.shadow = static_cast<int>(shadow);
  // Zero without a shadow, so that the key does not carry a colour that has no effect.
  key.shadowColour = shadow > 0 ? kShadowColour : 0;
  drawRounded(key, pixels);
}

// Takes ownership of the surface and frees it even when no texture can be made. A null surface
// gives a null texture, so callers can pass a failed load straight in.
SDL_Texture* SdlRenderer::textureOf(SDL_Surface* surface) {
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  return texture;
}

SDL_Texture* SdlRenderer::pictureTexture(const std::string& sprite, int width, int height,
                                         PictureSize size, std::uint32_t tint) {
  const auto key = std::make_tuple(sprite, width, height, size, tint);
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  if (tint != 0xFFFFFF) {
    SDL_Texture* tinted = tintedCopy(renderer_, pictureTexture(sprite, width, height, size), tint);
    if (tinted == nullptr) log_.error("picture " + sprite + " cannot be tinted");
    pictures_[key] = tinted;
    return tinted;
  }
  const auto file = assetFolder_ / sprite;
  SDL_Surface* surface = file.extension() == ".svg"
                             ? rasteriseSvg(pictureSource(sprite), width, height)
                             : IMG_Load(file.string().c_str());
  if (size == PictureSize::Drawn && surface != nullptr && width - surface->w >= 0 &&
      width - surface->w <= 1 && height - surface->h >= 0 && height - surface->h <= 1)
    surface = stretchedTo(surface, width, height);
  SDL_Texture* texture = textureOf(surface);
  if (texture == nullptr) log_.error("picture " + sprite + " cannot be drawn");
  pictures_[key] = texture;
  return texture;
}

void SdlRenderer::drawPicture(const Image& image, Rect pixels, Vec3 rotation, Vec3 scale,
                              Colour tint) {
  // Pictures keep their shape inside their rect when asked to; an SVG is rasterised at the size it
  // fills, so it needs its own aspect first: ask for the natural size once at a small size.
  SDL_Texture* probe = image.showsPixels() ? pixelTextures_->textureOf(image.pixels().get())
                                           : pictureTexture(image.sprite, 64, 64, PictureSize::Own);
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
  // A picture file is tinted once per colour; its copies only fade it.
  std::uint32_t colour = packed(tint);
  SDL_Texture* texture = probe;
  if (!image.showsPixels()) {
    texture = pictureTexture(image.sprite, static_cast<int>(target.width),
                             static_cast<int>(target.height), PictureSize::Drawn, colour >> 8);
    colour |= 0xFFFFFF00;
  }
  if (texture == nullptr) return;
  DrawCommand command;
  command.texture = texture;
  command.target = pixelRect(target);
  command.colour = colour;
  command.angle = -rotation.z;
  int flip = SDL_FLIP_NONE;
  if ((scale.x < 0) != (std::fmod(std::abs(rotation.y), 360.0f) == 180.0f))
    flip |= SDL_FLIP_HORIZONTAL;
  if ((scale.y < 0) != (std::fmod(std::abs(rotation.x), 360.0f) == 180.0f))
    flip |= SDL_FLIP_VERTICAL;
  command.flip = flip;
  list_.add(command);
}

// Reads the file once and keeps its text. A file that cannot be read is kept as empty text, which
// callers take as failure, and is logged only that once. trimCaches does not touch these texts.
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
  // The key is the part's file and colours, so that its SVG is filled in only when it is
  // rasterised, not at every step.
  std::vector<std::uint32_t> colours;
  colours.reserve(part.materials.size() * 4);
  for (const Material& material : part.materials)
    for (float channel :
         {material.colour.r, material.colour.g, material.colour.b, material.colour.a})
      colours.push_back(std::bit_cast<std::uint32_t>(channel));
  auto key = std::make_tuple(part.svg, std::move(colours), width, height);
  auto it = parts_.find(key);
  if (it == parts_.end()) {
    SDL_Surface* surface = rasteriseSvg(part.filled(source), width, height);
    if (surface == nullptr) log_.error("part picture " + part.svg + " cannot be drawn");
    it = parts_.emplace(key, croppedTexture(renderer_, surface)).first;
  }
  if (it->second.texture == nullptr) return;
  list_.add(croppedCommand(it->second, pixelRect(pixels), transform.scale.x < 0,
                           -transform.rotation.z,
                           static_cast<int>(pixels.width * transform.pivot.x),
                           static_cast<int>(pixels.height * transform.pivot.y)));
}

SDL_Texture* SdlRenderer::textTexture(const TextKey& key, int& width, int& height) {
  if (auto it = texts_.find(key); it != texts_.end()) {
    width = std::get<1>(it->second);
    height = std::get<2>(it->second);
    return std::get<0>(it->second);
  }
  SDL_Surface* surface = fonts_.render(key.text, key.pixelSize, key.colour);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  width = surface->w;
  height = surface->h;
  SDL_FreeSurface(surface);
  texts_[key] = {texture, width, height};
  return texture;
}

// Each line of the text's fit, centred as a block on the rect and aligned in it line by line.
void SdlRenderer::drawLines(const TextFit& fit, Colour colour, TextAlign align, Rect rect) {
  if (colour.a <= 0) return;
  const Rect pixels = toPixels(rect);
  if (pixels.width < 1) return;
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
      copy(texture,
           {x, centre - height / 2.0f, static_cast<float>(width), static_cast<float>(height)});
    }
    centre += fit.lineAdvance;
  }
}

// A slider: a rounded track, filled up to the value, with a round knob at the value.
void SdlRenderer::drawSlider(const Slider& slider, Rect rect) {
  const Rect pixels = toPixels(rect);
  // The knob is as wide as the slider is high. Insetting the track by half a knob at each end
  // keeps the knob inside the rectangle at both extremes.
  const float knob = pixels.height;
  const float trackHeight = std::max(4.0f, pixels.height * 0.36f);
  const Rect track{pixels.x + knob / 2, pixels.y + (pixels.height - trackHeight) / 2,
                   pixels.width - knob, trackHeight};
  if (track.width < 1) return;
  const auto round = [](float radius, Colour fill) {
    ShapeKey key;
    key.radiusTenths = tenths(radius);
    key.fill = packed(fill);
    return key;
  };
  drawRounded(round(trackHeight / 2, slider.trackColour), track);
  Rect filled = track;
  filled.width = std::round(track.width * std::clamp(slider.fraction(), 0.0f, 1.0f));
  // A filled part narrower than it is high could not hold its two round ends, so it is left out;
  // the knob covers that stretch.
  if (filled.width >= trackHeight) drawRounded(round(trackHeight / 2, slider.fillColour), filled);
  // The knob's middle sits at the end of the filled part. For a 200 x 30 slider at one half, the
  // track is 170 wide and starts at 15, 85 of it are filled, and the knob runs from 85 to 115.
  const Rect knobRect{track.x + filled.width - knob / 2, pixels.y, knob, knob};
  ShapeKey knobKey = round(knob / 2, slider.knobColour);
  knobKey.borderTenths = tenths(std::max(2.0f, scale_ * 3));
  knobKey.borderColour = packed(slider.fillColour);
  // In pixels, whatever the scale; drawRounded lets the texture reach this far below the knob.
  knobKey.shadow = 3;
  knobKey.shadowColour = kKnobShadowColour;
  drawRounded(knobKey, knobRect);
}

// A field's one line, clipped to its text area. A line longer than the area runs on from its
// start while the caret is in sight, and otherwise slides so that the caret stands at the area's
// far edge: the end of a long name shows while it is typed.
void SdlRenderer::drawField(const InputField& field, Rect rect, bool focused) {
  const Rect inner = InputField::textArea(rect);
  const Rect pixels = toPixels(inner);
  if (pixels.width < 1) return;
  const bool empty = field.text().empty();
  const TextFit& fit = textFits_.ofField(field, inner);
  const bool caretShown = focused && (frame_ / 30) % 2 == 0;
  // The caret: after the characters before it, measured in the font the text is drawn in. In an
  // empty field it stands before the placeholder, not through the middle of it.
  std::size_t characters = 0, cut = 0;
  const std::string& text = field.text();
  for (; cut < text.size(); ++cut) {
    if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) continue;
    if (characters++ == field.caretPosition()) break;
  }
  const int caretX = fonts_.lineWidth(std::string_view(text).substr(0, cut), fit.pixelSize);
  const int caretWidth = std::max(2, static_cast<int>(scale_ * 2));
  float start = pixels.x;
  const float room = pixels.width - caretWidth;
  if (fit.width > room) {
    start -= std::max(0.0f, caretX - room);
  } else {
    if (field.align == TextAlign::Centre) start += (pixels.width - fit.width) / 2;
    if (field.align == TextAlign::Right) start += pixels.width - fit.width;
  }
  {
    DrawClip clip(list_, pixels);
    const Rect line{(start - pixels.x) / scale_ + inner.x, inner.y,
                    static_cast<float>(fit.width) / scale_, inner.height};
    drawLines(fit, empty ? field.placeholderColour : field.textColour, TextAlign::Left, line);
  }
  if (!caretShown) return;
  const int lineHeight = TextLayout::lineHeight(fit.pixelSize);
  DrawCommand caret;
  caret.target = {static_cast<int>(start + caretX),
                  static_cast<int>(pixels.y + (pixels.height - lineHeight) / 2), caretWidth,
                  lineHeight};
  caret.colour = 0x3C466EFF;
  list_.add(caret);
}

void SdlRenderer::freeLeftBehind() {
  std::set<SDL_Texture*> drawn;
  for (const DrawCommand& command : list_.commands())
    if (command.texture != nullptr) drawn.insert(command.texture);
  const auto unused = [&](SDL_Texture* texture) {
    if (drawn.contains(texture)) return false;
    if (texture != nullptr) SDL_DestroyTexture(texture);
    return true;
  };
  std::erase_if(texts_, [&](auto& entry) { return unused(std::get<0>(entry.second)); });
  std::erase_if(pictures_, [&](auto& entry) { return unused(entry.second); });
  std::erase_if(parts_, [&](auto& entry) { return unused(entry.second.texture); });
  shapes_.keepOnly(drawn);
  posed_.keepOnly(drawn);
  // The list shown is the last one built (a list that differs is drawn at once), so none of its
  // textures was freed: it still tells what the window shows.
  releaseFreedMemory();
}

// Freed textures may come back at the same address with other pixels: the list shown is then
// no proof that the window is up to date.
void SdlRenderer::trimCaches() {
  const bool freed =
      texts_.size() > kCacheLimit || parts_.size() > kCacheLimit || pictures_.size() > kCacheLimit;
  if (shapes_.trim() || freed) {
    list_.invalidate();
    posed_.clear();
  }
  if (texts_.size() > kCacheLimit) {
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(std::get<0>(entry));
    texts_.clear();
  }
  if (parts_.size() > kCacheLimit) {
    for (auto& [key, part] : parts_)
      if (part.texture) SDL_DestroyTexture(part.texture);
    parts_.clear();
  }
  if (pictures_.size() > kCacheLimit) {
    for (auto& [key, texture] : pictures_)
      if (texture) SDL_DestroyTexture(texture);
    pictures_.clear();
  }
}

}  // namespace quillby
