/*
 * Answers geometry questions about scene objects: render bounds, facing, range and random points.
 * The bounds path gathers renderers and then particle systems into member vectors, filters them
 * and merges their boxes into one optional result. Because those vectors are shared scratch space,
 * bounds calls on the same instance must not overlap. The facing tests combine two angles: where
 * self lies relative to the target's forward, and how far the two forwards diverge.
 */
#include "framework/foundation/utilities/TransformTools.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/ScalarMath.h"
#include "engine/math/VectorMath.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/foundation/utilities/MathTools.h"

namespace Daruvex::Utilities {

using engine::Transform;
using engine::Vector3;

namespace {

// Angle between (self - target) and the target's forward.
float AngleFromTargetFacing(const Transform& self, const Transform& target) {
  // The vector runs from the target to self. With the target at the origin facing +z, a self at
  // (0, 0, 5) gives 0 degrees and one at (0, 0, -5) gives 180.
  return engine::Angle(self.Position() - target.Position(), target.Forward());
}

// One zero extent is enough to fail: a size of (2, 0, 2) has no volume here.
bool HasVolume(const engine::Bounds& b) {
  const Vector3 size = b.Size();
  return size.x != 0.0f && size.y != 0.0f && size.z != 0.0f;
}

// The first box is taken as it is. Growing a default box instead would add the region that box
// covers to the union.
void Encapsulate(std::optional<engine::Bounds>& result, const engine::Bounds& b) {
  if (result) {
    result->Encapsulate(b);
  } else {
    result = b;
  }
}

// Adds the boxes of the qualifying R (a renderer or a particle system) under `go` to `result`.
template <class R>
void EncapsulateShown(const engine::SceneObject& go, std::vector<R*>& found, std::optional<engine::Bounds>& result) {
  found.clear();
  go.GetComponentsInChildren<R>(found, false);
  for (const R* r : found) {
    if (!r->Enabled() || !r->GetSceneObject().ActiveInHierarchy()) continue;
    const engine::Bounds b = r->GetBounds();
    // Flat renderers (quads, decals) are left out.
    if (HasVolume(b)) Encapsulate(result, b);
  }
  // Clearing again leaves no renderer pointers behind in the member vector, while its capacity
  // stays for the next call.
  found.clear();
}

}  // namespace

// ---- Bounds ---------------------------------------------------------------------------------

std::optional<engine::Bounds> TransformTools::GetBounds(const engine::SceneObject& go) {
  std::optional<engine::Bounds> result;
  EncapsulateShown(go, renderers_, result);
  EncapsulateShown(go, particleSystems_, result);
  return result;
}

// An empty span, or objects without a qualifying box, give an empty result.
std::optional<engine::Bounds> TransformTools::GetBounds(std::span<engine::SceneObject* const> goes) {
  std::optional<engine::Bounds> result;
  for (const engine::SceneObject* go : goes) {
    if (go == nullptr) continue;
    if (const auto b = GetBounds(*go)) Encapsulate(result, *b);
  }
  return result;
}

// ---- Facing and relative position -----------------------------------------------------------

float TransformTools::ForwardAngle360InXZ(const Transform& self) const {
  return MathTools::Angle360(self.Forward(), engine::Vec3::forward, engine::Vec3::up);
}

float TransformTools::ForwardSignedAngleInXZ(const Transform& self) const {
  return MathTools::SignedAngle(self.Forward(), engine::Vec3::forward, engine::Vec3::up);
}

float TransformTools::ForwardAngleToForward(const Transform* self, const Transform* target) const {
  // Infinity fails an at-most test but passes an at-least one. The FaceTo tests pass addresses of
  // references, so they do not meet this case.
  if (self == nullptr || target == nullptr) return engine::kInfinity;
  return engine::Angle(self->Forward(), target->Forward());
}

bool TransformTools::IsAheadOfTarget(const Transform& self, const Transform& target) const {
  return AngleFromTargetFacing(self, target) <= kAheadAngle;
}

bool TransformTools::IsBehindTarget(const Transform& self, const Transform& target) const {
  return AngleFromTargetFacing(self, target) >= kBehindAngle;
}

bool TransformTools::IsBesideTarget(const Transform& self, const Transform& target) const {
  const float a = AngleFromTargetFacing(self, target);
  // Both limits are exclusive here and inclusive in the ahead and behind tests, so exactly 60
  // counts as ahead and exactly 120 as behind, with no overlap.
  return a > kAheadAngle && a < kBehindAngle;
}

bool TransformTools::FaceToFace(const Transform& self, const Transform& target) const {
  // Example: the target faces +z and self stands in front of it facing -z. The position angle is 0
  // and the forwards are 180 apart, so the result is true.
  return IsAheadOfTarget(self, target) && ForwardAngleToForward(&self, &target) >= kBehindAngle;
}

bool TransformTools::FaceToBack(const Transform& self, const Transform& target) const {
  return IsBehindTarget(self, target) && ForwardAngleToForward(&self, &target) <= kAheadAngle;
}

bool TransformTools::FaceToSide(const Transform& self, const Transform& target) const {
  const float a = ForwardAngleToForward(&self, &target);
  return IsBesideTarget(self, target) && a > kAheadAngle && a < kBehindAngle;
}

bool TransformTools::InRange(const Transform& trans, const Vector3& center, float radius) const {
  // Comparing squares avoids a square root. The test is strict: at distance 5 and radius 5, 25 <
  // 25 is false.
  return engine::SqrMagnitude(trans.Position() - center) < radius * radius;
}

bool TransformTools::IsNearToLine(const Vector3& point, const Vector3& lineStart, const Vector3& lineEnd,
                                  float maxDist) const {
  // A distance equal to maxDist counts as near, unlike the strict test in InRange.
  return MathTools::DistanceFromPointToVector(lineStart, lineEnd, point) <= maxDist;
}

// ---- Random points --------------------------------------------------------------------------

Vector3 TransformTools::GetRandomPointOnSphere(const Vector3& center, float radius) const {
  return center + engine::Random::Shared().InsideUnitSphere() * radius;
}

engine::Vector2 TransformTools::GetRandomPointOnCircle(const engine::Vector2& center, float radius) const {
  return center + engine::Random::Shared().InsideUnitCircle() * radius;
}

}  // namespace Daruvex::Utilities
