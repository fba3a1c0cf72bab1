#pragma once
#include "engine/math/Vector.h"

namespace engine {

// Axis-aligned 2D rectangle from its corner (x, y) and its size; min edges inclusive, max exclusive.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(const Vector2& position, const Vector2& size) : Rect(position.x, position.y, size.x, size.y) {}

  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
  }

  void Set(float x_, float y_, float width_, float height_) { *this = Rect(x_, y_, width_, height_); }

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vector2 Min() const { return {XMin(), YMin()}; }
  Vector2 Max() const { return {XMax(), YMax()}; }
  Vector2 Position() const { return {x, y}; }
  void SetPosition(const Vector2& p) { x = p.x; y = p.y; }
  Vector2 Size() const { return {width, height}; }
  void SetSize(const Vector2& s) { width = s.x; height = s.y; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Keeps the size.
  void SetCenter(const Vector2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

  // allowInverse treats a negative width or height as the same rectangle drawn the other way.
  bool Contains(const Vector2& point, bool allowInverse = false) const;
  bool Overlaps(const Rect& other, bool allowInverse = false) const;

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
