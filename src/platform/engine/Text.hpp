#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Geometry.hpp"
#include "platform/engine/TextLayout.hpp"

namespace quillby {

class Image;

enum class TextAlign { Left, Centre, Right };

// A table and entry key of the string tables, shown in the display language.
struct LocalizedKey {
  std::string table;
  std::string key;
};

// A text drawn inside its object's rect, wrapped to its width.
class Text final : public Component {
 public:
  const std::string& text() const { return text_; }
  // Setting a text from code replaces any localized entry the layout gave.
  void setText(std::string text) {
    text_ = std::move(text);
    localized_.reset();
  }
  void localize(LocalizedKey key) {
    localized_ = std::move(key);
    shownRevision_.reset();
    localizeRequests_.fetch_add(1, std::memory_order_relaxed);
  }
  // How many texts have been given a localized entry so far: the engine looks for texts to
  // refresh only when this, the tree or the display language changed.
  static std::uint64_t localizeRequests() {
    return localizeRequests_.load(std::memory_order_relaxed);
  }
  const std::optional<LocalizedKey>& localized() const { return localized_; }

  // Called by the engine with the localization's revision: refreshes a localized text when the
  // display language changed since it was last shown.
  template <typename Lookup>
  void refreshLocalized(std::uint64_t revision, Lookup lookup) {
    if (!localized_ || (shownRevision_ && *shownRevision_ == revision)) return;
    text_ = lookup(localized_->table, localized_->key);
    shownRevision_ = revision;
  }

  // Where a text is fitted inside its object's rect: clear of the rounded edges of a shape the
  // object draws under it (a button's label keeps off its border), else the whole rect.
  static Rect area(Rect rect, const Image* shape);

  float fontSize = 28;
  Colour colour{0.16f, 0.18f, 0.27f, 1};
  TextAlign align = TextAlign::Centre;
  bool bold = false;
  // A text that holds what the child or another device wrote may ask to end with "…" (a row's
  // name keeps to its column) or to shrink further (an answer of any length keeps to its box).
  TextOverflow overflow = TextOverflow::Spill;
  float smallestFraction = kSmallestFraction;
  static constexpr float kSmallestFraction = 0.6f;
  static constexpr float kShrinkFraction = 0.35f;

  std::unique_ptr<Component> cloneFor(GameObject&) const override {
    return std::make_unique<Text>(*this);
  }

 private:
  std::string text_;
  std::optional<LocalizedKey> localized_;
  std::optional<std::uint64_t> shownRevision_;  // none until first shown
  static inline std::atomic<std::uint64_t> localizeRequests_{0};
};

}  // namespace quillby
