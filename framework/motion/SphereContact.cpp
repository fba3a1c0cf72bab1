/*
 * Finds the point where a sphere touches one collider, by a method chosen from the collider's
 * kind. ContactOf picks the helper; each returns a point and whether the centre is already inside,
 * which reverses the push. Boxes are tested in their own space and balls by radius, while
 * capsules, and convex meshes without a usable octree, use their world bounds for the inside case.
 * The radius reaches only the mesh query, so for the other shapes a contact comes back at any
 * distance and the caller has to compare.
 */
#include "framework/motion/SphereContact.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/foundation/utilities/TransformTools.h"
#include "framework/motion/TriangleTreeMgr.h"

namespace Daruvex::Movement {

using engine::Vector3;
using Utilities::TransformTools;

namespace {

// Strict on every axis: a centre exactly on a face counts as outside and takes the closest-point
// path.
bool StrictlyInside(const Vector3& local, const Vector3& half) {
  return std::fabs(local.x) < half.x && std::fabs(local.y) < half.y && std::fabs(local.z) < half.z;
}

// For a point inside a box of half-size `half` around the origin: the point of the face it is
// nearest to, depths compared in world units (`axisScale` per box axis).
Vector3 NearestFacePoint(Vector3 local, const Vector3& half, const Vector3& axisScale) {
  int axis = 0;
  float least = std::numeric_limits<float>::max();
  // With half (1, 2, 3), local (0.5, 0, -2.5) and scale 1 the depths are 0.5, 2 and 0.5. The
  // strict comparison keeps the earlier axis on a tie, so the result is (1, 0, -2.5).
  for (int i = 0; i < 3; ++i) {
    const float depth = (half[i] - std::fabs(local[i])) * axisScale[i];
    if (depth < least) {
      least = depth;
      axis = i;
    }
  }
  local[axis] = local[axis] < 0.0f ? -half[axis] : half[axis];
  return local;
}

// A closest point on a collider's bounds; from inside them, the way out through the nearest face.
SphereContact BoundsContact(const engine::Bounds& bounds, const Vector3& centre, const Vector3& closest) {
  const Vector3 local = centre - bounds.center;
  if (!StrictlyInside(local, bounds.extents)) return {closest, false};
  // World bounds are already in world units, so no axis needs scaling.
  return {bounds.center + NearestFacePoint(local, bounds.extents, Vector3(1.0f)), true};
}

SphereContact BoxContact(const engine::BoxCollider& box, const Vector3& centre, const TransformTools& tools) {
  const engine::Transform& t = box.GetTransform();
  // A negative size would give negative halves, and then no point could lie inside.
  const Vector3 half = glm::abs(box.Size()) * 0.5f;
  const Vector3 local = t.InverseTransformPoint(centre) - box.Center();
  if (!StrictlyInside(local, half)) return {tools.ClosestPoint(box, centre), false};
  // Scale decides which face is nearest: from the middle, a half-size of 1 scaled by 10 is deeper
  // than a half-size of 3 at scale 1. The box's centre offset is added back before the point
  // returns to world space.
  return {t.TransformPoint(NearestFacePoint(local, half, glm::abs(t.LossyScale())) + box.Center()), true};
}

SphereContact BallContact(const engine::SphereCollider& sphere, const Vector3& centre, const TransformTools& tools) {
  // The tools answer with the surface point on the centre's side, from inside as from outside.
  const engine::Transform& t = sphere.GetTransform();
  const float radius = sphere.Radius() * t.LocalScale().x;
  return {tools.ClosestPoint(sphere, centre), glm::length(centre - t.Position()) < std::fabs(radius)};
}

std::optional<SphereContact> MeshContact(engine::MeshCollider& mesh, const Vector3& centre, float radius,
                                         bool displayDebugInfo, const TransformTools& tools) {
  auto* holder = mesh.GetComponent<Mesh::TriangleTreeMgr>();
  if (holder == nullptr) holder = &mesh.GetSceneObject().AddComponent<Mesh::TriangleTreeMgr>();
  // An enabled holder has the last word: when it finds no point there is no contact, and the
  // bounds are not tried.
  if (holder->Enabled()) {
    const std::optional<Vector3> p = holder->ClosestPointOn(centre, radius, displayDebugInfo, false);
    if (!p) return std::nullopt;
    return SphereContact{*p, false};
  }
  // No tree can be had: a convex mesh still has its bounds.
  if (!mesh.Convex()) return std::nullopt;
  return BoundsContact(mesh.WorldBounds(), centre, tools.ClosestPoint(mesh, centre));
}

}  // namespace

std::optional<SphereContact> ContactOf(engine::Collider& collider, const Vector3& centre, float radius,
                                       bool displayDebugInfo) {
  const TransformTools* tools = TransformTools::Instance();
  if (tools == nullptr) return std::nullopt;
  // The casts below are unchecked, so Kind() must match the collider's real class.
  switch (collider.Kind()) {
    case engine::ColliderKind::BOX:
      return BoxContact(static_cast<const engine::BoxCollider&>(collider), centre, *tools);
    case engine::ColliderKind::SPHERE:
      return BallContact(static_cast<const engine::SphereCollider&>(collider), centre, *tools);
    case engine::ColliderKind::CAPSULE: {
      const auto& capsule = static_cast<const engine::CapsuleCollider&>(collider);
      return BoundsContact(capsule.WorldBounds(), centre, tools->ClosestPoint(capsule, centre));
    }
    case engine::ColliderKind::MESH:
      return MeshContact(static_cast<engine::MeshCollider&>(collider), centre, radius, displayDebugInfo, *tools);
    case engine::ColliderKind::WHEEL:
      engine::Log::Warning("[Dolvane] WheelColliders not supported", &collider);
      return std::nullopt;
    case engine::ColliderKind::TERRAIN:
    case engine::ColliderKind::CHARACTER_CONTROLLER:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace Daruvex::Movement
