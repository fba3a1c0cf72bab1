#pragma once
// A polyline drawn as a flat strip facing the camera: positions, a width and a colour blended
// from the start to the end.
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public CopyableComponent<LineRenderer, Renderer> {
 public:
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;  // positions in world space, else in the object's local space
  bool loop = false;          // joins the last position to the first

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (reads give the origin).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  // Sets the count and the points at once.
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& Positions() const { return positions_; }

  // Width and colour at `t` from 0 (the first point) to 1 (the last).
  float WidthAt(float t) const;
  Color ColorAt(float t) const;
  // Point `index` in world space.
  Vector3 WorldPosition(int index) const;

  Bounds GetBounds() const override;
  void VisitFields(FieldVisitor& v) override;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
