// The motor's ground search, landing and push-out.
#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "engine/core/Clock.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeMath.h"
#include "framework/motion/MovementController.h"
#include "framework/motion/SphereContact.h"

namespace Daruvex::Movement {

using engine::RayHit;
using engine::Vector3;

namespace {

// Ground casts start this high and reach this far down: every surface on the vertical line.
constexpr float kCastHeight = 2048.0f;
constexpr float kCastLength = 4096.0f;
// A further surface of one collider is looked for this far under the last one found.
constexpr float kRecastDrop = 0.1f;
// The current ground may rise this far above the feet (a ramp or stairs of one object).
constexpr float kSameGroundRise = 0.5f;
constexpr float kDebugMark = 0.25f;
// A hit 2048 down is only good to a few ten-thousandths: each is measured again by its own
// collider from just above it.
constexpr float kRefineLift = 0.01f;
constexpr float kLevelTolerance = 1e-4f;

bool SameObject(const RayHit& a, const engine::Transform* t) { return t != nullptr && a.GetTransform() == t; }

// Where a ray down from `from` meets the mesh triangle the hit names, without another walk
// through the mesh.
std::optional<float> MeshTriangleDistance(const engine::MeshCollider& mesh, int triangle, const Vector3& from) {
  const engine::TriangleList* list = mesh.Mesh().get();
  if (list == nullptr || triangle < 0 || triangle >= list->TriangleCount()) return std::nullopt;
  const engine::Matrix4x4 toWorld = mesh.GetTransform().LocalToWorldMatrix();
  const std::size_t i = 3 * static_cast<std::size_t>(triangle);
  const auto corner = [&](std::size_t k) { return engine::MultiplyPoint(toWorld, list->vertices[list->indices[i + k]]); };
  return engine::ShapeMath::RayTriangle(from, engine::Vec3::down, 2.0f * kRefineLift, corner(0), corner(1), corner(2));
}

void Refine(RayHit& hit) {
  const engine::Collider* c = hit.GetCollider();
  if (c == nullptr) return;
  const Vector3 from = hit.point + engine::Vec3::up * kRefineLift;
  std::optional<float> d;
  if (c->Kind() == engine::ColliderKind::MESH && hit.triangleIndex >= 0) {
    d = MeshTriangleDistance(static_cast<const engine::MeshCollider&>(*c), hit.triangleIndex, from);
  } else if (const auto fine = c->RayTest(from, engine::Vec3::down, 2.0f * kRefineLift)) {
    d = fine->distance;
    hit.normal = fine->normal;
  }
  if (!d) return;
  const float y = from.y - *d;
  hit.distance -= y - hit.point.y;
  hit.point.y = y;
}

// Nearest to `point` first; equal distances keep their order. The lists are short.
void SortByDistance(std::vector<RayHit>& hits, const Vector3& point) {
  for (std::size_t i = 1; i < hits.size(); ++i) {
    const RayHit h = hits[i];
    const float d = glm::length(h.point - point);
    std::size_t j = i;
    for (; j > 0 && glm::length(hits[j - 1].point - point) > d; --j) hits[j] = hits[j - 1];
    hits[j] = h;
  }
}

void MarkHit(const Vector3& p, engine::DebugColor color) {
  engine::DebugDraw::Line(p - engine::Vec3::right * kDebugMark, p + engine::Vec3::right * kDebugMark, color);
  engine::DebugDraw::Line(p - engine::Vec3::up * kDebugMark, p + engine::Vec3::up * kDebugMark, color);
  engine::DebugDraw::Line(p - engine::Vec3::forward * kDebugMark, p + engine::Vec3::forward * kDebugMark, color);
}

// The nearest surface straight under `origin` of the colliders hit.
std::optional<RayHit> NearestBelow(const Vector3& origin, std::span<const RayHit> hits) {
  std::optional<RayHit> best;
  for (const RayHit& h : hits) {
    const engine::Collider* c = h.GetCollider();
    if (c == nullptr) continue;
    // Nothing of a collider lies under its bounds: the ray stops there.
    const float reach = origin.y - c->WorldBounds().Min().y + 1e-3f;
    const float limit = std::min(best ? best->distance : kCastLength, reach);
    if (limit <= 0.0f) continue;
    if (auto more = c->RayTest(origin, engine::Vec3::down, limit); more && (!best || more->distance < best->distance)) {
      best = more;
    }
  }
  return best;
}

std::string FormatPoint(const Vector3& p) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z); }

}  // namespace

bool MovementController::OnGroundObject(const RayHit& hit) const {
  return state_.currentGround && SameObject(hit, state_.currentGround->Transform());
}

bool MovementController::FindGroundPoints(const Vector3& point, std::vector<RayHit>& above, std::vector<RayHit>& below) {
  above.clear();
  below.clear();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (physics == nullptr) return false;
  const int count = physics->RayCastAll(Vector3(point.x, kCastHeight, point.z), engine::Vec3::down, kCastLength,
                                        std::span(state_.castHits), _collidable);
  if (count == 0) return false;
  const std::span<RayHit> hits(state_.castHits.data(), static_cast<std::size_t>(count));
  for (RayHit& h : hits) Refine(h);
  // One cast reports each collider once: re-cast under every hit for the further surfaces of
  // its collider (the floors of one building), until the next collider's hit is reached. Every
  // collider on the line is in that cast, so the re-casts ask those colliders alone.
  std::vector<RayHit>& kept = state_.keptHits;
  kept.clear();
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const RayHit* next = i + 1 < hits.size() ? &hits[i + 1] : nullptr;
    kept.push_back(hits[i]);
    for (;;) {
      const Vector3 origin = kept.back().point - Vector3(0.0f, kRecastDrop, 0.0f);
      if (next != nullptr && next->point.y > origin.y) break;
      const std::optional<RayHit> more = NearestBelow(origin, hits);
      if (!more) break;
      if (next != nullptr && more->point.y <= next->point.y && SameObject(*more, next->GetTransform())) break;
      kept.push_back(*more);
    }
  }
  // Ground level with the point to rounding is under it, not above.
  for (const RayHit& h : kept) (h.point.y > point.y + kLevelTolerance ? above : below).push_back(h);
  SortByDistance(above, point);
  SortByDistance(below, point);
  if (displayDebugInfo) {
    for (const RayHit& h : above) MarkHit(h.point, engine::DebugColor{1.0f, 0.92f, 0.016f, 1.0f});
    for (const RayHit& h : below) MarkHit(h.point, engine::DebugColor{0.0f, 1.0f, 0.0f, 1.0f});
  }
  return true;
}

void MovementController::FindGround(float clampEpsilon) {
  engine::Transform* target = Target();
  if (target == nullptr) return;
  const bool wasFalling = IsFalling();
  const Vector3 position = target->Position();
  std::vector<RayHit>& above = state_.above;
  std::vector<RayHit>& below = state_.below;
  FindGroundPoints(position, above, below);
  const auto within = [&position](const RayHit& h, float d) { return glm::length(h.point - position) <= d; };

  const RayHit* chosen = nullptr;
  bool touching = false;
  if (HasGround() && !above.empty()) {
    // A surface just above the feet; the current ground's own first one is passed over here.
    for (std::size_t i = OnGroundObject(above[0]) ? 1 : 0; i < above.size() && chosen == nullptr; ++i) {
      if (within(above[i], clampEpsilon)) chosen = &above[i];
    }
    // The current ground rising under the feet.
    for (std::size_t i = 0; i < above.size() && chosen == nullptr; ++i) {
      if (OnGroundObject(above[i]) && glm::length(above[i].point - position) < kSameGroundRise) chosen = &above[i];
    }
    touching = chosen != nullptr;
  } else if (!HasGround() && state_.fallStartHeight) {
    // Without a ground record (at the start, after a reset) a fall step can sink through the
    // surface it began on, and the rules above never land it: a surface the step crossed is the
    // ground (as would be one within the epsilon of where the step began).
    for (std::size_t i = 0; i < above.size() && chosen == nullptr; ++i) {
      if (above[i].point.y <= *state_.fallStartHeight + clampEpsilon) chosen = &above[i];
    }
    touching = chosen != nullptr;
  }
  if (chosen == nullptr) {
    if (below.empty()) {
      state_.currentGround.reset();
      return;
    }
    chosen = &below[0];
    touching = within(below[0], clampEpsilon);
  }

  state_.currentGround.emplace(*chosen, touching);
  if (!touching) return;
  if (wasFalling) InvokeCallback(state_.onLand);
  if (state_.isJumping) JumpDone();
  ClampToGround();
  RemoveForce("FallMomentum");
  state_._lastGroundTouchTimer = engine::Time::TimeSinceStartup();
}

void MovementController::ClampToGround() {
  engine::Transform* target = Target();
  if (target == nullptr || !HasGround()) return;
  Vector3 p = target->Position();
  const float groundY = state_.currentGround->Point().y;
  if (displayDebugInfo && displayExtendedDebugInfo && p.y > groundY) {
    engine::Log::Info(fmt::format("[Dolvane] Clamping to ground, distance: {:.4f}", p.y - groundY), this);
  }
  p.y = groundY;
  target->SetPosition(p);
}

void MovementController::FeedBack() {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  engine::Transform* target = Target();
  if (physics == nullptr || target == nullptr) return;
  const engine::SceneObject* self = &target->GetSceneObject();
  for (const BoundSphere& sphere : boundSpheres) {
    const int n = physics->OverlapSphere(OffsetPosition(sphere.offset), sphere.radius, std::span(state_.overlaps),
                                         _collidable);
    for (int i = 0; i < n; ++i) {
      engine::Collider& other = *state_.overlaps[i];
      if (&other.GetSceneObject() == self || other.IsTrigger()) continue;
      // Earlier pushes moved the sphere.
      const Vector3 centre = OffsetPosition(sphere.offset);
      // Grounded feet pass over what lies wholly under their centre: no need to look closer.
      const bool feetOnGround = sphere.isFeet && IsTouchingGround();
      if (feetOnGround && other.WorldBounds().Max().y < centre.y) continue;
      const std::optional<SphereContact> contact = ContactOf(other, centre, sphere.radius, displayDebugInfo);
      if (!contact) continue;
      const Vector3& point = contact->point;
      if (feetOnGround && point.y < centre.y) continue;
      if (sphere.isHead && state_.isJumping && point.y > centre.y + sphere.radius * 0.25f) JumpDone();

      const Vector3 v = centre - point;
      if (displayDebugInfo) engine::DebugDraw::Line(centre, point, engine::DebugColor{1.0f, 0.0f, 0.0f, 1.0f});
      if (displayExtendedDebugInfo) engine::Log::Info("[Dolvane] Contact point " + FormatPoint(point), this);
      // The smaller of the distance and the depth: further sub-steps finish deeper separations.
      // From inside, the way out is toward the contact, and the whole sphere is in.
      const Vector3 move = contact->inside
                               ? engine::Normalized(-v) * sphere.radius
                               : engine::ClampMagnitude(v, std::clamp(sphere.radius - glm::length(v), 0.0f, sphere.radius));
      target->SetPosition(target->Position() + move);
    }
  }
}

}  // namespace Daruvex::Movement
