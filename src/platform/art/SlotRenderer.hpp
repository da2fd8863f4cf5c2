#pragma once

#include <string>
#include <vector>

#include "platform/art/Material.hpp"
#include "platform/engine/Component.hpp"

namespace quillby {

// A part of a figure drawn from an SVG file whose colours come from numbered material slots.
// The SVG names its slots with tokens: "{{slot0}}" is the colour of slot 0, "{{slot0.shade}}" a
// darker tone of it for shadows and outlines, "{{slot0.light}}" a lighter one for highlights.
// A skinned renderer belongs to body parts and hats, a plain one to glasses.
class SlotRenderer final : public Component {
 public:
  std::string svg;         // an asset path, "art/characters/parts/head.svg"
  MaterialList materials;  // the shared material list, one entry per slot
  bool skinned = true;
  std::string group;  // the bone group the animation player moves it with
  // Drawn only while one of these clips plays (a face or a gesture); empty: always drawn.
  std::vector<std::string> shownDuring;
  // The part of the same figure whose colours this one wears (hands and faces wear the head's
  // skin); empty: its own.
  std::string coloursOf;

  // Replaces slot `slot`; a slot past the list's end grows the list (new slots are white).
  void setMaterial(std::size_t slot, const Material& material);
  // The SVG text with every slot token replaced by its colour; tokens of missing slots become
  // a neutral grey, so that a faulty part still draws.
  std::string filled(const std::string& source) const;

  std::unique_ptr<Component> cloneFor(GameObject&) const override {
    return std::make_unique<SlotRenderer>(*this);
  }
};

}  // namespace quillby
