#pragma once
// Geometry queries on scene objects (render bounds, facing and relative position, ranges, random
// points) and three timed transform effects (shake, blink, spin) that run as routines on the
// service's own object (hidden, kept across scene loads).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "framework/foundation/pattern/StandAloneSingleton.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
class CharacterController;
class MeshCollider;
class ParticleSystem;
class Renderer;
class SceneObject;
class SphereCollider;
class Transform;
}  // namespace engine

namespace Daruvex::Utilities {

// Reached through Instance(), which creates its hidden object on first use.
class TransformTools : public Pattern::StandAloneSingleton<TransformTools> {
 public:
  TransformTools() = default;

  // Facing thresholds, in degrees.
  static constexpr float kAheadAngle = 60.0f;
  static constexpr float kBehindAngle = 120.0f;

  // ---- Bounds -----------------------------------------------------------------------------
  // Union of the world boxes of the enabled renderers (mesh, skinned, line) and particle systems
  // on the object and its active descendants whose box has size on all three axes; none when
  // there is no such renderer.
  std::optional<engine::Bounds> GetBounds(const engine::SceneObject& go);
  // Union over the objects (missing ones skipped).
  std::optional<engine::Bounds> GetBounds(std::span<engine::SceneObject* const> goes);

  // ---- Ground moves and ground test (physics) ---------------------------------------------
  // The controller's simple move at `velocity` (gravity applied by it); whether it is grounded.
  bool MoveOnGround(engine::CharacterController& cc, const engine::Vector3& velocity);
  // One step of ground-bound movement by the displacement `velocity` (only gravity is scaled by
  // the frame delta): kept when it touched ground below or ends within 3 units above ground,
  // not kept when it touched a side and `allowSideCollision` is false. A step that is not kept
  // leaves the transform where it was; returns whether it was kept.
  bool MoveOnGround(engine::Transform& transform, engine::CharacterController& cc, const engine::Vector3& velocity,
                    bool allowSideCollision = false);
  // A ray from 1 unit above `pos` straight down, 5 long, against the one layer named `layerName`.
  bool IsGroundThere(const engine::Vector3& pos, std::string_view layerName) const;

  // ---- Closest points on colliders --------------------------------------------------------
  // On the collider's world axis-aligned bounds (the target itself when inside).
  engine::Vector3 ClosestPoint(const engine::CapsuleCollider& collider, const engine::Vector3& target) const;
  engine::Vector3 ClosestPoint(const engine::MeshCollider& collider, const engine::Vector3& target) const;
  // On the box as it stands, turned with its transform (the target itself when inside).
  engine::Vector3 ClosestPoint(const engine::BoxCollider& collider, const engine::Vector3& target) const;
  // The point of the sphere's surface toward the target, around the transform's position with
  // the radius scaled by the local x scale.
  engine::Vector3 ClosestPoint(const engine::SphereCollider& collider, const engine::Vector3& target) const;

  // ---- Pointer (main camera and mouse): none without a main camera ------------------------
  // The object whose collider a ray from the main camera through the mouse hits first.
  engine::SceneObject* GetPointerObject(uint32_t layerMask) const;
  // The world point under the mouse at the screen depth of `tar` (nothing is moved).
  std::optional<engine::Vector3> MoveToPointerPos(const engine::Transform& tar) const;
  // The main camera's screen point of `worldPos` with y counted from the top (GUI pixels; z kept).
  std::optional<engine::Vector3> GetGUIPoint(const engine::Vector3& worldPos) const;

  // ---- Facing and relative position -------------------------------------------------------
  // Angle from the transform's forward to world forward about world up, 0..360.
  float ForwardAngle360InXZ(const engine::Transform& self) const;
  // The same, signed, -180..180.
  float ForwardSignedAngleInXZ(const engine::Transform& self) const;
  // Unsigned angle between the two forwards, 0..180; +infinity when either is missing.
  float ForwardAngleToForward(const engine::Transform* self, const engine::Transform* target) const;
  // By the angle between (self - target) and the target's forward: ahead <= 60, behind >= 120,
  // beside in between.
  bool IsAheadOfTarget(const engine::Transform& self, const engine::Transform& target) const;
  bool IsBehindTarget(const engine::Transform& self, const engine::Transform& target) const;
  bool IsBesideTarget(const engine::Transform& self, const engine::Transform& target) const;
  // Ahead and the forwards at least 120 apart.
  bool FaceToFace(const engine::Transform& self, const engine::Transform& target) const;
  // Behind and the forwards at most 60 apart.
  bool FaceToBack(const engine::Transform& self, const engine::Transform& target) const;
  // Beside and the forwards between 60 and 120 apart.
  bool FaceToSide(const engine::Transform& self, const engine::Transform& target) const;
  bool InRange(const engine::Transform& trans, const engine::Vector3& center, float radius) const;
  bool IsNearToLine(const engine::Vector3& point, const engine::Vector3& lineStart, const engine::Vector3& lineEnd,
                    float maxDist) const;

  // ---- Random points (engine::Random::Shared) ---------------------------------------------
  // Uniform inside the ball (not only on its surface).
  engine::Vector3 GetRandomPointOnSphere(const engine::Vector3& center, float radius) const;
  // Uniform inside the disc.
  engine::Vector2 GetRandomPointOnCircle(const engine::Vector2& center, float radius) const;

  // ---- Timed effects: an empty handle when refused ----------------------------------------
  // After `delay` s of real time shakes the local position along `shakeDir` with Perlin noise
  // for `time` s of real time (0: until StopShake), then puts it back.
  engine::RoutineHandle Shake(engine::Transform* trans, engine::Vector3 shakeDir, float delay, float time, float freq,
                              float smooth);
  void StopShake(engine::Transform* trans, engine::RoutineHandle handle, const engine::Vector3& retorePos);
  // After `delay` s of scaled time pulses the local scale by `deltaScalePercent` until stopped.
  engine::RoutineHandle Blink(engine::Transform* trans, engine::Vector3 deltaScalePercent, float speed,
                              float delay = 0.0f);
  // Turns the transform about `axis` in its own space, speed x 10 degrees per second, until stopped.
  engine::RoutineHandle Spin(engine::Transform* trans, engine::Vector3 axis, float speed);

 private:
  engine::Routine ShakeRoutine(engine::Ref<engine::Transform> trans, engine::Vector3 shakeDir, float delay, float time,
                               float freq, float smooth);
  engine::Routine BlinkRoutine(engine::Ref<engine::Transform> trans, engine::Vector3 deltaScalePercent, float speed,
                               float delay);
  engine::Routine SpinRoutine(engine::Ref<engine::Transform> trans, engine::Vector3 axis, float speed);

  // Reused by GetBounds.
  std::vector<engine::Renderer*> renderers_;
  std::vector<engine::ParticleSystem*> particleSystems_;
};

}  // namespace Daruvex::Utilities
