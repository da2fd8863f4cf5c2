/*
 * Plain value types for positions, rectangles and colours, passed by copy and compared member by
 * member with exact float equality.
 */
#pragma once

namespace quillby {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(Vec3, Vec3) = default;
};

// An axis-aligned rectangle in canvas units: x grows to the right, y grows downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  // The left and top edges belong to the rect, the right and bottom do not: with x 0 and width 10,
  // 0 is inside and 10 is outside.
  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // Strict comparisons, so rects that merely share an edge do not intersect.
  bool intersects(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
  Rect intersection(const Rect& other) const {
    const float left = x > other.x ? x : other.x;
    const float top = y > other.y ? y : other.y;
    const float right = x + width < other.x + other.width ? x + width : other.x + other.width;
    const float bottom = y + height < other.y + other.height ? y + height : other.y + other.height;
    // Rects that are apart give a zero size, not a negative one: spans 0 to 10 and 20 to 25 have
    // left 20, right 10, width 0.
    return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
  }
};

struct Colour {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(Colour, Colour) = default;
};

}  // namespace quillby
