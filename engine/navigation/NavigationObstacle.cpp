/*
 * Turns an obstacle's shape and transform into a world-space volume to cut, worked out afresh on
 * each call. Enabling stores the scene handle and registers with the world's NavigationSystem,
 * which later picks obstacles by that handle and asks them for their volume. Disabling takes the
 * obstacle off that list.
 */
#include "engine/navigation/NavigationObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

std::optional<NavigationCarve> NavigationObstacle::Carve() const {
  if (!carving) return std::nullopt;
  const Transform& t = GetTransform();
  NavigationCarve c;
  c.source = RefBase(this);
  const Vector3 scale = glm::abs(t.LossyScale());
  const Vector3 up = t.Up();
  const bool upright = std::abs(up.y) > 0.999f;
  if (shape == ObstacleShape::CAPSULE) {
    // Upright cylinder around the capsule (a tilted capsule takes its bounding cylinder).
    const Vector3 mid = t.TransformPoint(center);
    const float r = radius * std::max(scale.x, scale.z);
    const float h = std::max(height * scale.y, 2.0f * r);
    c.cylinder = true;
    // Tilted, half the height becomes the radius, so the cylinder covers the capsule whichever way
    // it leans: radius 0.5 and height 2 give radius 1 and a half height of 1.
    c.radius = upright ? r : std::max(r, h * 0.5f);
    const float halfY = upright ? h * 0.5f : c.radius;
    c.center = Vector3(mid.x, mid.y - halfY, mid.z);
    c.minY = mid.y - halfY;
    c.maxY = mid.y + halfY;
    return c;
  }
  const Vector3 h = glm::abs(size) * 0.5f;
  Vector3 corner[8];
  float minY = 0.0f, maxY = 0.0f;
  Vector3 lo(0.0f), hi(0.0f);
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the sign on x, y and z, so corner 5 is +x, -y, +z.
    corner[i] = t.TransformPoint(center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    if (i == 0) {
      // Starting from zero instead would pull the world origin into the bounds.
      lo = hi = corner[0];
    } else {
      lo = glm::min(lo, corner[i]);
      hi = glm::max(hi, corner[i]);
    }
  }
  minY = lo.y;
  maxY = hi.y;
  if (upright) {
    // The bottom face in order round the box: corners 0, 1, 5, 4 (y low).
    c.footprint = {corner[0], corner[1], corner[5], corner[4]};
  } else {
    c.footprint = {Vector3(lo.x, 0, lo.z), Vector3(hi.x, 0, lo.z), Vector3(hi.x, 0, hi.z), Vector3(lo.x, 0, hi.z)};
  }
  c.minY = minY;
  c.maxY = maxY;
  return c;
}

void NavigationObstacle::VisitFields(FieldVisitor& v) {
  VisitField(v, "shape", shape);
  v.Visit("center", center);
  v.Visit("size", size);
  v.Visit("radius", radius);
  v.Visit("height", height);
  v.Visit("carving", carving);
  v.Visit("carvingMoveThreshold", carvingMoveThreshold);
}

void NavigationObstacle::OnEnable() {
  const Scene* scene = GetSceneObject().GetScene();
  sceneHandle_ = scene != nullptr ? scene->Handle() : 0;
  NavigationSystem::Of(GetWorld()).Register(*this);
}

void NavigationObstacle::OnDisable() {
  // GetSystem rather than Of, so that disabling never creates a system.
  if (NavigationSystem* s = GetWorld().GetSystem<NavigationSystem>()) s->Unregister(*this);
}

}  // namespace engine
