#pragma once
// Where a collision sphere meets a collider, by the collider's exact kind: the closest point of
// boxes, spheres and capsules, the triangle octree for meshes, nothing for terrains and wheels.
#include <optional>

#include "engine/math/Vector.h"

namespace engine {
class Collider;
}

namespace Daruvex::Movement {

struct SphereContact {
  engine::Vector3 point{0.0f};
  // The sphere's centre lies inside the collider and `point` is where it gets out: the push goes
  // toward the point, not away from it.
  bool inside = false;
};

// None when the collider gives no contact. A mesh collider without a triangle octree holder gets
// one (it answers from its first frame on); without a mesh, a convex one falls back on its
// bounds. `displayDebugInfo` draws the triangles the mesh query looked at.
std::optional<SphereContact> ContactOf(engine::Collider& collider, const engine::Vector3& centre, float radius,
                                       bool displayDebugInfo);

}  // namespace Daruvex::Movement
