#pragma once

#include "platform/engine/Geometry.hpp"

namespace quillby {

// Where an object sits inside its parent. Anchors are fractions of the parent's rect (0,0 top left,
// 1,1 bottom right); offsets are canvas units added to the anchored corners. Scale and rotation
// apply about the pivot (fractions of the object's own rect).
struct RectTransform {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 offsetMin{0, 0};
  Vec2 offsetMax{0, 0};
  Vec2 pivot{0.5f, 0.5f};
  Vec3 scale{1, 1, 1};
  Vec3 rotation{0, 0, 0};  // degrees about x, y and z
  // Width over height to keep (0: none): the object takes the largest rect of that shape inside
  // the one its anchors and offsets give, placed in it by the pivot. Tiles stay square this way.
  float aspect = 0;

  // Places a fixed-size rect with its pivot at `position` from a single anchor point.
  static RectTransform anchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    RectTransform rect;
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.offsetMin = {position.x - size.x * pivot.x, position.y - size.y * pivot.y};
    rect.offsetMax = {position.x + size.x * (1 - pivot.x), position.y + size.y * (1 - pivot.y)};
    return rect;
  }

  // The rect inside `parent`, before scale.
  Rect resolve(const Rect& parent) const {
    const float left = parent.x + parent.width * anchorMin.x + offsetMin.x;
    const float top = parent.y + parent.height * anchorMin.y + offsetMin.y;
    const float right = parent.x + parent.width * anchorMax.x + offsetMax.x;
    const float bottom = parent.y + parent.height * anchorMax.y + offsetMax.y;
    const Rect rect{left, top, right - left, bottom - top};
    return aspect > 0 ? fitted(rect) : rect;
  }

  Rect fitted(Rect rect) const {
    if (rect.height <= 0 || rect.width <= 0) return rect;
    if (rect.width / rect.height > aspect) {
      const float width = rect.height * aspect;
      rect.x += (rect.width - width) * pivot.x;
      rect.width = width;
    } else {
      const float height = rect.width / aspect;
      rect.y += (rect.height - height) * pivot.y;
      rect.height = height;
    }
    return rect;
  }

  // The rect as drawn: scaled about the pivot (a negative scale mirrors; its size stays positive).
  Rect resolveScaled(const Rect& parent) const {
    Rect rect = resolve(parent);
    const float pivotX = rect.x + rect.width * pivot.x;
    const float pivotY = rect.y + rect.height * pivot.y;
    const float sx = scale.x < 0 ? -scale.x : scale.x;
    const float sy = scale.y < 0 ? -scale.y : scale.y;
    return {pivotX - (pivotX - rect.x) * sx, pivotY - (pivotY - rect.y) * sy, rect.width * sx,
            rect.height * sy};
  }
};

}  // namespace quillby
