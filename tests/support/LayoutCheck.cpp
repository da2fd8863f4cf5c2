#include "support/LayoutCheck.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/engine/Button.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/ScrollView.hpp"
#include "platform/engine/Slider.hpp"
#include "platform/engine/Text.hpp"
#include "platform/engine/TextFits.hpp"
#include "platform/engine/TextLayout.hpp"

namespace quillby {
namespace {

// Canvas units two objects may share along an edge before they count as overlapping.
constexpr float kTouching = 1;
// An image at least this opaque hides what is under it.
constexpr float kOpaque = 0.9f;

// `order` indexes `Checker::drawn_`, so it can be compared with `firstInReach_` and handed to
// `coveredBy()`.
struct ShownText {
  std::size_t order;  // its place in drawing order
  const GameObject* object;
  std::string text;
  Rect box;  // where its lines are drawn, in canvas units
};

bool isPressable(const GameObject& object) {
  return object.get<Button>() || object.get<InputField>() || object.get<Slider>();
}

// A plain image that is a raycast target counts too: it does nothing when pressed, but it can keep
// the press from what lies under it.
bool takesPresses(const GameObject& object) {
  const Image* image = object.get<Image>();
  return isPressable(object) || (image != nullptr && image->raycastTarget);
}

// An image without a sprite is only a coloured area, such as a panel, and things may lie on it
// without a fault.
bool isPicture(const GameObject& object) {
  const Image* image = object.get<Image>();
  return image != nullptr && !image->sprite.empty() && image->colour.a > 0;
}

// An object counts as within itself, and the walk up the parents ends with false at the root.
bool isWithin(const GameObject* object, const GameObject* ancestor) {
  for (; object != nullptr; object = object->parent())
    if (object == ancestor) return true;
  return false;
}

// Both axes must share more than `kTouching`. With `a` from x 0 to 10, a `b` that starts at 9
// shares 1 and only touches; one that starts at 8.5 shares 1.5 and overlaps if the heights do too.
bool overlap(Rect a, Rect b) {
  return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > kTouching &&
         std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > kTouching;
}

bool coversCanvas(Rect rect, Vec2 canvas) {
  return rect.x <= 0 && rect.y <= 0 && rect.x + rect.width >= canvas.x &&
         rect.y + rect.height >= canvas.y;
}

// A text as a fault quotes it: a name of thousands of characters is cut.
std::string quoted(const std::string& text) {
  constexpr std::size_t kLongest = 80;
  if (text.size() <= kLongest) return "\"" + text + "\"";
  std::size_t end = kLongest;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return "\"" + text.substr(0, end) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

std::string describe(const GameObject& object) {
  std::string path = object.path();
  if (const Text* text = object.getInChildren<Text>(); text && !text->text().empty())
    path += " " + quoted(text->text());
  return path;
}

// The lines' block as the renderer places it: centred on the rect, each line aligned in it.
Rect drawnBox(const TextFit& fit, Rect rect, TextAlign align, float scale) {
  // The fit is in pixels, the rect in canvas units. A fit 240 wide at scale 2 is 120 units; in a
  // rect at x 100, 200 wide, it starts at 140 when centred, 100 when left and 180 when right.
  const float width = fit.width / scale, height = fit.height / scale;
  float x = rect.x + (rect.width - width) / 2;
  if (align == TextAlign::Left) x = rect.x;
  if (align == TextAlign::Right) x = rect.x + rect.width - width;
  return {x, rect.y + (rect.height - height) / 2, width, height};
}

Rect clipped(Rect box, Rect clip) {
  const float left = std::max(box.x, clip.x), top = std::max(box.y, clip.y);
  const float right = std::min(box.x + box.width, clip.x + clip.width);
  const float bottom = std::min(box.y + box.height, clip.y + clip.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// A button's own text, else the first shown text it holds.
const Text* labelOf(const GameObject& button) {
  std::vector<Text*> texts;
  button.collectInChildren(texts);
  for (const Text* text : texts)
    if (!text->text().empty() && text->gameObject().shownOnScreen()) return text;
  return nullptr;
}

class Checker {
 public:
  Checker(Engine& engine, TextLayout& layout, float scale)
      : engine_(engine), scene_(*engine.scene()), fits_(layout), scale_(scale) {
    fits_.begin(scene_, scale);
  }

  std::vector<std::string> run() {
    for (GameObject* object : scene_.drawnObjects())
      if (withinScrollViews(scene_, *object)) drawn_.push_back(object);
    for (std::size_t k = 0; k < drawn_.size(); ++k)
      if (takesPresses(*drawn_[k]) && coversCanvas(scene_.rectOf(*drawn_[k]), scene_.canvasSize()))
        firstInReach_ = k;
    for (std::size_t k = 0; k < drawn_.size(); ++k) checkTexts(k);
    checkTextsApart();
    checkPictures();
    checkPressables();
    checkKeyboardMarks();
    checkSiblingSizes();
    return faults_;
  }

 private:
  void fault(const std::string& message) { faults_.push_back(scene_.name() + ": " + message); }

  void checkText(std::size_t order, const std::string& text, const TextFit& fit, TextAlign align,
                 Rect rect) {
    const GameObject& object = *drawn_[order];
    if (text.empty()) return;
    if (!fit.fits) {
      std::ostringstream message;
      message << object.path() << " " << quoted(text) << " does not fit its " << rect.width << " x "
              << rect.height << " rect: at size " << fit.pixelSize / scale_ << " it needs "
              << fit.width / scale_ << " x " << fit.height / scale_;
      fault(message.str());
    }
    // A field's line that runs on past its area is drawn clipped to it.
    texts_.push_back({order, &object, text, clipped(drawnBox(fit, rect, align, scale_), rect)});
  }

  void checkTexts(std::size_t order) {
    const GameObject& object = *drawn_[order];
    const Rect rect = scene_.rectOf(object);
    if (const Text* text = object.get<Text>(); text && text->colour.a > 0) {
      const Rect area = Text::area(rect, object.get<Image>());
      const TextFit& fit = fits_.ofText(object, *text, area);
      // A name may end with "…"; a text of the string tables must fit whole.
      if (fit.cut && text->localized())
        fault(object.path() + " " + quoted(text->text()) + " is cut short");
      checkText(order, text->text(), fit, text->align, area);
    }
    if (const InputField* field = object.get<InputField>()) {
      const std::string& shown = field->text().empty() ? field->placeholder : field->text();
      const Rect area = InputField::textArea(rect);
      checkText(order, shown, fits_.ofField(*field, area), field->align, area);
    }
  }

  // The first object drawn after `order`, outside it, that overlaps `box` and hides it under an
  // opaque image (or, with `pressesToo`, takes presses there); null when the box stays clear.
  const GameObject* coveredBy(std::size_t order, Rect box, bool pressesToo) const {
    const GameObject* object = drawn_[order];
    for (std::size_t k = order + 1; k < drawn_.size(); ++k) {
      const GameObject* other = drawn_[k];
      // What lies inside the object, such as a button's own label or icon, is part of it and does
      // not cover it.
      if (isWithin(other, object) || !overlap(scene_.rectOf(*other), box)) continue;
      const Image* image = other->get<Image>();
      if ((image != nullptr && image->colour.a >= kOpaque) || (pressesToo && takesPresses(*other)))
        return other;
    }
    return nullptr;
  }

  void checkTextsApart() {
    std::vector<const ShownText*> visible;
    for (const ShownText& text : texts_) {
      if (text.order < firstInReach_) continue;
      if (const GameObject* over = coveredBy(text.order, text.box, false))
        fault(text.object->path() + " " + quoted(text.text) + " is partly under " +
              describe(*over));
      else
        visible.push_back(&text);
    }
    for (std::size_t i = 0; i < visible.size(); ++i)
      for (std::size_t j = i + 1; j < visible.size(); ++j)
        if (overlap(visible[i]->box, visible[j]->box))
          fault(visible[j]->object->path() + " " + quoted(visible[j]->text) + " is drawn over " +
                visible[i]->object->path() + " " + quoted(visible[i]->text));
  }

  void checkPictures() {
    for (std::size_t k = firstInReach_; k < drawn_.size(); ++k)
      if (isPicture(*drawn_[k]))
        if (const GameObject* over = coveredBy(k, scene_.rectOf(*drawn_[k]), false);
            over != nullptr && over->parent() == drawn_[k]->parent())
          fault("the picture " + drawn_[k]->path() + " is partly under " + describe(*over));
  }

  void checkPressables() {
    std::vector<const GameObject*> reachable;
    for (std::size_t k = firstInReach_; k < drawn_.size(); ++k) {
      const GameObject* object = drawn_[k];
      if (!isPressable(*object)) continue;
      // Added before the press is tried, so an object whose press goes elsewhere still takes part
      // in the overlap checks below.
      reachable.push_back(object);
      const Vec2 centre = scene_.rectOf(*object).centre();
      // The engine itself is asked who gets the press, so the answer follows its own input rules
      // and not the rects compared here.
      const GameObject* target = engine_.pressTarget(centre);
      if (target != object)
        fault(describe(*object) + ": a press at its centre goes to " +
              (target ? describe(*target) : std::string("nothing")));
      else if (const GameObject* over = coveredBy(k, scene_.rectOf(*object), true))
        fault(describe(*object) + " is partly under " + describe(*over));
    }
    // The pressable may itself carry a sprite, hence the test that keeps it from being compared
    // with itself.
    for (const GameObject* pressable : reachable)
      for (const GameObject* picture : drawn_)
        if (isPicture(*picture) && picture->parent() == pressable->parent() &&
            picture != pressable && overlap(scene_.rectOf(*picture), scene_.rectOf(*pressable)))
          fault(describe(*pressable) + " overlaps the picture " + picture->path());
    // Each pair is met once, with the later drawn object named first. One nested in the other,
    // like a button inside a larger button, is allowed.
    for (std::size_t i = 0; i < reachable.size(); ++i)
      for (std::size_t j = i + 1; j < reachable.size(); ++j)
        if (!isWithin(reachable[j], reachable[i]) &&
            overlap(scene_.rectOf(*reachable[i]), scene_.rectOf(*reachable[j])))
          fault(describe(*reachable[j]) + " overlaps " + describe(*reachable[i]));
  }

  // The focus ring and the caret are drawn with their control: whatever is drawn after the control
  // covers them, so a ring or a caret on a control under a panel would show through that panel.
  void checkKeyboardMarks() {
    const auto check = [&](const GameObject* control, const char* mark) {
      if (control == nullptr) return;
      const auto found = std::find(drawn_.begin(), drawn_.end(), control);
      if (found == drawn_.end()) return;
      const std::size_t order = static_cast<std::size_t>(found - drawn_.begin());
      if (order < firstInReach_)
        fault(std::string("the ") + mark + " of " + describe(*control) + " shows over " +
              describe(*drawn_[firstInReach_]));
    };
    check(engine_.focusedControl(), "focus ring");
    if (const InputField* field = engine_.caretField()) check(&field->gameObject(), "caret");
  }

  // Buttons side by side in one row (of one parent, as tall and at one height) whose texts ask for
  // one size are drawn at one size: a row's texts fitted each on its own would differ.
  void checkSiblingSizes() {
    struct Label {
      const GameObject* button;
      Rect rect;
      float fontSize;
      int drawnSize;
    };
    std::vector<Label> labels;
    for (std::size_t k = firstInReach_; k < drawn_.size(); ++k) {
      const GameObject* object = drawn_[k];
      if (object->get<Button>() == nullptr) continue;
      const Text* text = labelOf(*object);
      if (text == nullptr) continue;
      const GameObject& owner = text->gameObject();
      const Rect area = Text::area(scene_.rectOf(owner), owner.get<Image>());
      labels.push_back({object, scene_.rectOf(*object), text->fontSize,
                        fits_.ofText(owner, *text, area).pixelSize});
    }
    std::vector<bool> reported(labels.size(), false);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const Label* smallest = &labels[i];
      const Label* largest = &labels[i];
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const Label& other = labels[j];
        if (reported[j] || other.button->parent() != labels[i].button->parent() ||
            other.fontSize != labels[i].fontSize ||
            std::abs(other.rect.y - labels[i].rect.y) > kTouching ||
            std::abs(other.rect.height - labels[i].rect.height) > kTouching)
          continue;
        reported[j] = true;
        if (other.drawnSize < smallest->drawnSize) smallest = &other;
        if (other.drawnSize > largest->drawnSize) largest = &other;
      }
      if (smallest->drawnSize == largest->drawnSize) continue;
      std::ostringstream message;
      message << describe(*smallest->button) << " is drawn at size " << smallest->drawnSize / scale_
              << " in a row with " << describe(*largest->button) << " at size "
              << largest->drawnSize / scale_;
      fault(message.str());
    }
  }

  Engine& engine_;
  Scene& scene_;
  SceneTextFits fits_;
  float scale_;
  std::vector<GameObject*> drawn_;
  std::size_t firstInReach_ =
      0;  // objects drawn before a layer over the whole canvas are out of reach
  std::vector<ShownText> texts_;
  std::vector<std::string> faults_;
};

}  // namespace

// The checker collects into its members as it runs, so each call uses a new one.
std::vector<std::string> layoutFaults(Engine& engine, TextLayout& layout, float scale) {
  return Checker(engine, layout, scale).run();
}

}  // namespace quillby
