#pragma once

#include <string>
#include <vector>

namespace quillby {

class Engine;
class TextLayout;

// What a person sees wrong on a screen as it is drawn at `scale` pixels per canvas unit:
// - a shown text (or a field's text or placeholder) that does not fit its rect at its smallest
//   size when broken only between words (a field's one line may run on: it scrolls), or a text
//   of the string tables cut short with "…" (only names and other data may be);
// - a focus ring or a caret on a control under a panel that covers it;
// - two shown texts drawn over each other, or a text partly under an opaque object drawn later;
// - a shown button, field or slider that a press at its centre does not reach (another object
//   takes it), or that an object drawn later, outside it, overlaps opaquely or takes presses on;
// - two shown buttons, fields or sliders that overlap, or one that overlaps a picture beside it;
// - a picture partly under an opaque object beside it (of the same parent) drawn later.
// Objects under a layer that covers the whole canvas and takes presses (an alert's shade) are
// meant to be out of reach and are not checked, nor are rows scrolled out of their scroll view.
// Each fault is one line naming the object.
std::vector<std::string> layoutFaults(Engine& engine, TextLayout& layout, float scale);

}  // namespace quillby
