// The physics-backed tools: ground moves, the ground test and closest points on colliders.
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "framework/foundation/utilities/GroundStep.h"
#include "framework/foundation/utilities/TransformTools.h"

namespace Daruvex::Utilities {

using engine::Transform;
using engine::Vector3;

namespace {

// How far below the position handed to the probe MoveOnGround looks for ground.
constexpr float kGroundProbeLength = 3.0f;
// Starting above the point lets the ray meet ground that is level with it or slightly higher.
constexpr float kGroundTestHeight = 1.0f;
// Measured from the raised start: for a point at y = 0 the ray covers y from 1 down to -4.
constexpr float kGroundTestLength = 5.0f;

// The engine's rotation equality: the same rotation within rounding.
bool IsIdentity(const engine::Quaternion& q) { return std::fabs(engine::Dot(q, engine::QuaternionIdentity())) > 0.999999f; }

}  // namespace

bool TransformTools::MoveOnGround(engine::CharacterController& cc, const Vector3& velocity) {
  return cc.SimpleMove(velocity);
}

bool TransformTools::MoveOnGround(Transform& transform, engine::CharacterController& cc, const Vector3& velocity,
                                  bool allowSideCollision) {
  // GroundStep receives the frame delta and two callables, one that moves the controller and one
  // that probes for ground. The first holds the controller by reference, so it must not be kept
  // beyond this call.
  return GroundStep(
      transform, velocity, allowSideCollision, engine::Time::DeltaTime(),
      [&cc](const Vector3& motion) { return cc.Move(motion); },
      [](const Vector3& position) {
        return engine::Physics::RayCast(position, engine::Vec3::down, kGroundProbeLength).has_value();
      });
}

bool TransformTools::IsGroundThere(const Vector3& pos, std::string_view layerName) const {
  return engine::Physics::RayCast(pos + engine::Vec3::up * kGroundTestHeight, engine::Vec3::down, kGroundTestLength,
                                  engine::Layers::GetMask({layerName}))
      .has_value();
}

// The corners of the bounds lie outside the capsule, so the result can be off the capsule's own
// surface.
Vector3 TransformTools::ClosestPoint(const engine::CapsuleCollider& collider, const Vector3& target) const {
  return collider.WorldBounds().ClosestPoint(target);
}

Vector3 TransformTools::ClosestPoint(const engine::MeshCollider& collider, const Vector3& target) const {
  return collider.WorldBounds().ClosestPoint(target);
}

Vector3 TransformTools::ClosestPoint(const engine::BoxCollider& collider, const Vector3& target) const {
  const Transform& t = collider.GetTransform();
  // An unrotated box fills its world bounds, so the conversion to local space can be skipped.
  if (IsIdentity(t.Rotation())) return collider.WorldBounds().ClosestPoint(target);
  // In the box's own space the box is axis-aligned around its centre.
  const Vector3 half = collider.Size() * 0.5f;
  // Subtracting the centre lets one symmetric range serve the clamp. With size (2, 2, 2), a local
  // offset of (3, 0.5, 0) becomes (1, 0.5, 0).
  Vector3 local = t.InverseTransformPoint(target) - collider.Center();
  // The absolute values keep the lower limit from exceeding the upper one when a size component is
  // negative.
  local = glm::clamp(local, -glm::abs(half), glm::abs(half));
  return t.TransformPoint(local + collider.Center());
}

Vector3 TransformTools::ClosestPoint(const engine::SphereCollider& collider, const Vector3& target) const {
  const Transform& t = collider.GetTransform();
  // With the transform at the origin, radius 0.5 and local x scale 2, a target at (4, 0, 0) gives
  // (1, 0, 0). A target inside the sphere, away from its centre, is moved out to the surface too.
  return t.Position() + engine::Normalized(target - t.Position()) * collider.Radius() * t.LocalScale().x;
}

}  // namespace Daruvex::Utilities
