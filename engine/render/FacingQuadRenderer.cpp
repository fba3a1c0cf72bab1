#include "engine/render/FacingQuadRenderer.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kTiny = 1e-12f;

}  // namespace

Vector2 FacingQuadRenderer::WorldSize() const {
  const Vector3 scale = GetTransform().LossyScale();
  return Vector2(size.x * std::abs(scale.x), size.y * std::abs(scale.y));
}

std::array<Vector3, 4> FacingQuadRenderer::Corners(const Vector3& eye, const Vector3& cameraUp,
                                                   const Vector3& cameraRight) const {
  const Vector3 centre = GetTransform().Position();
  // From the eye to the quad; the quad's face points back along it.
  const Vector3 view = centre - eye;
  Vector3 right = cameraRight;
  Vector3 up = cameraUp;
  if (glm::dot(view, view) > kTiny) {
    const Vector3 dir = glm::normalize(view);
    Vector3 r = glm::cross(cameraUp, dir);
    // Looking straight along the camera's up: its right axis stands in.
    if (glm::dot(r, r) < kTiny) r = cameraRight - dir * glm::dot(cameraRight, dir);
    if (glm::dot(r, r) > kTiny) {
      right = glm::normalize(r);
      up = glm::cross(dir, right);
    }
  }
  const Vector2 s = WorldSize();
  const Vector3 rx = right * (0.5f * s.x);
  const Vector3 uy = up * (0.5f * s.y);
  return {centre - rx - uy, centre - rx + uy, centre + rx + uy, centre + rx - uy};
}

Bounds FacingQuadRenderer::GetBounds() const {
  // The diagonal reaches as far as any corner can turn.
  const Vector2 s = WorldSize();
  return Bounds(GetTransform().Position(), Vector3(std::sqrt(s.x * s.x + s.y * s.y)));
}

void FacingQuadRenderer::VisitFields(FieldVisitor& v) {
  Renderer::VisitFields(v);
  VisitField(v, "size", size);
}

}  // namespace engine
