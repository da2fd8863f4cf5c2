/*
 * Fits a scene's texts in two passes that share the scale and the group sizes. The first measures
 * the grouped texts and keeps the smallest pixel size per group; the second fits one text at a
 * time, capped by that size. The first must run again whenever texts, rects or scale change, or
 * the caps are stale.
 */
#include "platform/engine/TextFits.hpp"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/InputField.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"

namespace quillby {
namespace {

const SharedTextSize* groupOf(const GameObject& object) {
  // The nearest mark wins, the object's own before its ancestors'.
  for (const GameObject* at = &object; at != nullptr; at = at->parent())
    if (const auto* mark = at->get<SharedTextSize>()) return mark;
  return nullptr;
}

FitRule ownRule(const Text& text) {
  return {text.overflow, text.smallestFraction, 0};
}

}  // namespace

void SceneTextFits::begin(Scene& scene, float scale) {
  scale_ = scale;
  groupSizes_.clear();
  for (const SharedTextSize* mark : scene.all<SharedTextSize>()) {
    const GameObject* group = &mark->gameObject();
    std::vector<Text*> texts;
    group->collectInChildren(texts);
    // Starts at 0, which a rule reads as no cap, so a group of empty texts limits nothing.
    int& smallest = groupSizes_[group->get<SharedTextSize>()->group];
    for (const Text* text : texts) {
      if (text->text().empty()) continue;
      const GameObject& owner = text->gameObject();
      const Rect area = Text::area(scene.rectOf(owner), owner.get<Image>());
      const int size =
          layout_.fit(text->text(), text->fontSize, area, scale_, ownRule(*text)).pixelSize;
      // Sizes 28, 22 and 25 leave 22.
      smallest = smallest == 0 ? size : std::min(smallest, size);
    }
  }
}

FitRule SceneTextFits::ruleOf(const GameObject& object, const Text& text) const {
  FitRule rule = ownRule(text);
  if (const SharedTextSize* mark = groupOf(object))
    if (auto found = groupSizes_.find(mark->group); found != groupSizes_.end())
      rule.largestPixels = found->second;
  return rule;
}

// The reference points into the layout's cache, which a later fit may clear, so use it at once.
const TextFit& SceneTextFits::ofText(const GameObject& object, const Text& text, Rect area) {
  return layout_.fit(text.text(), text.fontSize, area, scale_, ruleOf(object, text));
}

const TextFit& SceneTextFits::ofField(const InputField& field, Rect area) {
  const std::string& shown = field.text().empty() ? field.placeholder : field.text();
  FitRule rule;
  // No group cap here: 28 px shrinks to 17 at the least, then the line overruns.
  rule.overflow = TextOverflow::Scroll;
  return layout_.fit(shown, field.fontSize, area, scale_, rule);
}

}  // namespace quillby
