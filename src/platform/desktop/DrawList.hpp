#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Texture;

namespace quillby {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(const PixelRect& other) const;
  bool intersects(const PixelRect& other) const;
  // The smallest rect holding both (an empty one adds nothing).
  PixelRect united(const PixelRect& other) const;
  PixelRect intersected(const PixelRect& other) const;
};

// A corner of a drawn triangle, in pixels, with its colour (0xRRGGBBAA).
struct Vertex {
  float x = 0, y = 0;
  std::uint32_t colour = 0;
  bool operator==(const Vertex&) const = default;
};

// One thing the window shows: a texture copied to a target rect, triangles (`vertices` taken three
// `indices` at a time, `target` their bounds), or else the target filled with a colour. Colours
// are 0xRRGGBBAA; a texture's colour is its modulation. A clipped command draws only inside `clip`.
struct DrawCommand {
  SDL_Texture* texture = nullptr;
  PixelRect source;  // empty: the whole texture
  PixelRect target;
  std::uint32_t colour = 0xFFFFFFFF;
  float angle = 0;  // degrees clockwise about the pivot
  bool pivoted = false;
  int pivotX = 0, pivotY = 0;
  int flip = 0;  // 1 horizontal, 2 vertical
  // A figure's part, which its animation turns, mirrors or squashes to the same few poses over
  // and over: a copy of each pose is worth keeping (`PosedCopies`).
  bool posed = false;
  // The part of the target this command paints fully opaque; empty when none is known.
  PixelRect opaque;
  bool clipped = false;
  PixelRect clip;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  bool operator==(const DrawCommand&) const = default;
};

// The pixels a command may touch: its target, or for a turned one the box around its target
// turned about its pivot; inside its clip.
PixelRect bounds(const DrawCommand& command);
// The same before its clip.
PixelRect unclippedBounds(const DrawCommand& command);

// The picture of one frame as a list of draw commands, kept beside the picture the window shows.
// Every frame the renderer builds the list afresh from the scene (cheap: textures are cached);
// the window is drawn only when the list differs from the one shown. Whatever any component
// changes on screen changes its commands, so no component has to report its changes.
//
// A command is compared by its texture's address: code that frees textures or updates one in
// place calls invalidate(), so that a new texture at a freed address still counts as a change.
class DrawList final {
 public:
  // Starts the list of a new frame on a window of `width` x `height` pixels.
  void begin(int width, int height, std::uint32_t background);
  // Adds a command, clipped to the clip set; one wholly outside the window or the clip, or one
  // that paints nothing, is left out.
  void add(DrawCommand command);
  // Commands added until the matching popClip() draw only inside `pixels` (and any clip set).
  void pushClip(const PixelRect& pixels);
  void popClip();
  // The clip set, or null when none is.
  const PixelRect* clip() const { return clips_.empty() ? nullptr : &clips_.back(); }

  // True when the new list differs from the one shown (or the shown one was invalidated): when
  // it has changed areas.
  bool changed() const { return !changedAreas().empty(); }
  // The parts of the window whose pixels may differ between the shown list and the new one: the
  // bounds of each command that has no equal at its place in the other list (the lists are
  // matched in order, so a command added, removed or changed counts, and the commands around it
  // do not), in the window, overlapping ones joined. A pixel outside them is covered by the same
  // commands in the same order in both lists. The whole window when the shown picture is
  // unknown; none when nothing changed. Worked out once per list.
  const std::vector<PixelRect>& changedAreas() const;
  // All of them in one rect.
  PixelRect changedArea() const;
  // The window no longer shows the last drawn list (textures freed, pixels lost).
  void invalidate() {
    shownValid_ = false;
    areas_.reset();
  }
  // The new list is now what the window shows. It stays the list until the next begin(), which
  // keeps it as the shown one without copying it.
  void markShown();

  // The commands worth drawing in `areas`: those that reach into any of them and are not wholly
  // hidden under a later opaque command. A command that reaches into none of the areas hides
  // none that does, so it is left out whole.
  std::vector<const DrawCommand*> visibleIn(const std::vector<PixelRect>& areas) const;
  const std::vector<DrawCommand>& commands() const { return current_; }
  std::uint32_t background() const { return background_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::vector<PixelRect> areasBetweenLists() const;

  std::vector<DrawCommand> current_;
  std::vector<PixelRect> clips_;
  std::vector<DrawCommand> shown_;  // stale while `currentShown_`: then the current list is shown
  bool currentShown_ = false;
  mutable std::optional<std::vector<PixelRect>> areas_;  // changedAreas(), once worked out
  int width_ = 0, height_ = 0;
  std::uint32_t background_ = 0;
  int shownWidth_ = -1, shownHeight_ = -1;
  std::uint32_t shownBackground_ = 0;
  bool shownValid_ = false;
};

}  // namespace quillby
