/*
 * Holds a line's points and blends its width and colour from start to end. Indexed access is
 * checked in one place, and world positions and bounds are built on it, so both respect the choice
 * of local or world space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/ScalarMath.h"

namespace engine {

// A negative count is treated as 0, since converted to an unsigned size it would become enormous.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0)), Vector3(0.0f)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= PositionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vector3(0.0f);
  return positions_[static_cast<std::size_t>(index)];
}

// The span must not view this renderer's own points, because the assignment overwrites them while
// reading.
void LineRenderer::SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }

// From width 1 to 3, a t of 0.25 gives 1.5; beyond either end the end's width holds.
float LineRenderer::WidthAt(float t) const { return startWidth + (endWidth - startWidth) * Clamp01(t); }

Color LineRenderer::ColorAt(float t) const { return Lerp(startColor, endColor, t); }

Vector3 LineRenderer::WorldPosition(int index) const {
  const Vector3 p = GetPosition(index);
  return useWorldSpace ? p : GetTransform().TransformPoint(p);
}

Bounds LineRenderer::GetBounds() const {
  if (positions_.empty()) return Renderer::GetBounds();
  // Starts as an empty box on the first point, so the world origin is not drawn in. The larger
  // width is added afterwards, as the strip extends sideways beyond its points.
  Bounds b(WorldPosition(0), Vector3(0.0f));
  for (int i = 1; i < PositionCount(); ++i) b.Encapsulate(WorldPosition(i));
  b.Expand(std::max(startWidth, endWidth));
  return b;
}

void LineRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  VisitField(v, "startWidth", startWidth);
  VisitField(v, "endWidth", endWidth);
  VisitField(v, "startColor", startColor);
  VisitField(v, "endColor", endColor);
  VisitField(v, "useWorldSpace", useWorldSpace);
  VisitField(v, "loop", loop);
  VisitField(v, "positions", positions_);
}

}  // namespace engine
