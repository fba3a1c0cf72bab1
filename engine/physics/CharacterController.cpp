/*
 * Moves an upright capsule by sweeping it through the Bullet world instead of applying forces.
 * Move brings shape and pose up to date, slides, tries a step when held back, pushes out of
 * overlaps, then writes the transform and stores flags, velocity and grounded state. Sweep and
 * Contacts find what is in the way, and both let Blocks decide what counts. SimpleMove adds
 * gravity and depends on the grounded state left by the previous Move. The contact list and probe
 * object are scratch data reused by each contact test.
 */
#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/math/ScalarMath.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldBullet.h"
#include "engine/physics/ShapeMath.h"

namespace engine {
namespace {

// Distance kept from what the capsule stops against (Bullet's casts stop within about 1e-3).
constexpr float kGap = 0.005f;
// Contacts within this distance of the capsule count as touched by the move.
constexpr float kProbe = 0.02f;

// Triggers, dead or unregistered colliders and the capsule itself do not block. The layer check
// needs a world; without one, whatever passed the first line blocks.
bool BlocksOne(const Collider& other, const Collider& self) {
  if (&other == &self || other.IsTrigger() || !other.Registered() || !other.IsAlive()) return false;
  const PhysicsWorld* world = self.OwnerWorld();
  return world == nullptr ||
         world->Settings().LayersCollide(self.GetSceneObject().Layer(), other.GetSceneObject().Layer());
}

// A collider's own object, or a body whose shape holds a collider that blocks.
bool Blocks(const btCollisionObject* obj, const Collider& self) {
  bool blocks = false;
  ForEachColliderOf(obj, [&](const Collider& other) { blocks = blocks || BlocksOne(other, self); });
  return blocks;
}

// Keeps the nearest hit of a sweep but ignores surfaces the capsule merely glides along; otherwise
// the floor underfoot could stop a horizontal move.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  // The two ends must differ, because their difference is normalized. Slide stops before sweeping
  // a tiny remainder, and Move tries a step only with a positive step offset.
  SweepCallback(const btVector3& from, const btVector3& to, const Collider& self)
      : ClosestConvexResultCallback(from, to), self_(self), dir_((to - from).normalized()) {}
  // Replaces Bullet's own group and mask test, so Blocks alone decides.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self_);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Turned against the sweep, the normal has a dot product of at most zero, so the next test
    // only has to reject values close to zero. Returning the current closest fraction leaves the
    // search open for other hits.
    if (n.dot(dir_) > 0) n = -n;
    // Grazing or moving away: not in the way.
    if (n.dot(dir_) > -1e-4) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }

 private:
  const Collider& self_;
  btVector3 dir_;
};

}  // namespace

struct CharacterController::Contact {
  Vector3 normal;  // towards the capsule
  Vector3 point;   // on the other collider
  float distance;  // negative: overlap
};

namespace {
class ContactCallback final : public btCollisionWorld::ContactResultCallback {
 public:
  ContactCallback(const btCollisionObject* probe, const Collider& self, std::vector<CharacterController::Contact>& out)
      : probe_(probe), self_(self), out_(out) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self_);
  }
  // Bullet may pass the probe as either object, and its normal points from B towards A. With the
  // probe as A the normal already faces the capsule and the other collider's point is on B;
  // otherwise the normal is negated and the point on A is taken.
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    CharacterController::Contact c;
    if (a->getCollisionObject() == probe_) {
      c.normal = FromBt(cp.m_normalWorldOnB);
      c.point = FromBt(cp.getPositionWorldOnB());
    } else {
      c.normal = -FromBt(cp.m_normalWorldOnB);
      c.point = FromBt(cp.getPositionWorldOnA());
    }
    c.distance = static_cast<float>(cp.getDistance());
    out_.push_back(c);
    return 0;
  }

 private:
  const btCollisionObject* probe_;
  const Collider& self_;
  std::vector<CharacterController::Contact>& out_;
};
}  // namespace

// The probe object is not added to the world; it only carries a shape and a pose into contactTest.
CharacterController::CharacterController() {
  probeObject_ = std::make_unique<btCollisionObject>();
  contacts_.reserve(16);
}

// Copies the designer fields only. Grounded state, velocity, fall speed and built shapes start
// fresh, and the copy needs a probe object of its own.
CharacterController::CharacterController(const CharacterController& other)
    : Collider(other),
      radius(other.radius),
      height(other.height),
      center(other.center),
      slopeLimit(other.slopeLimit),
      stepOffset(other.stepOffset),
      skinWidth(other.skinWidth),
      minMoveDistance(other.minMoveDistance) {
  probeObject_ = std::make_unique<btCollisionObject>();
  contacts_.reserve(16);
}

// Defined here because the unique_ptr members need the complete Bullet types, which the header
// only forward-declares.
CharacterController::~CharacterController() = default;

std::unique_ptr<Component> CharacterController::CloneComponent() const {
  return std::make_unique<CharacterController>(*this);
}

void CharacterController::VisitFields(FieldVisitor& v) {
  Collider::VisitFields(v);
  VisitField(v, "radius", radius);
  VisitField(v, "height", height);
  VisitField(v, "center", center);
  VisitField(v, "slopeLimit", slopeLimit);
  VisitField(v, "stepOffset", stepOffset);
  VisitField(v, "skinWidth", skinWidth);
  VisitField(v, "minMoveDistance", minMoveDistance);
}

// The capsule stands along y, so only the x and z scales widen it.
float CharacterController::WorldRadius() const { return std::fabs(radius) * std::max(scale_.x, scale_.z); }

float CharacterController::HalfSegment() const {
  return std::max(0.0f, std::fabs(height) * scale_.y * 0.5f - WorldRadius());
}

// Besides building the shape, this records the field values it was built from, for
// RefreshShapeIfEdited to compare. The cast is needed because the overridden method is const.
std::unique_ptr<btCollisionShape> CharacterController::BuildShape() const {
  auto* self = const_cast<CharacterController*>(this);
  self->builtRadius_ = radius;
  self->builtHeight_ = height;
  self->builtCenter_ = center;
  const float r = std::max(WorldRadius(), 1e-3f);
  // Same segment with a larger radius, so the probe reaches kProbe further in every direction.
  self->probeShape_ = std::make_unique<btCapsuleShape>(r + kProbe, HalfSegment() * 2.0f);
  return std::make_unique<btCapsuleShape>(r, HalfSegment() * 2.0f);
}

// The designer fields are public and have no setters, so an edit can only be noticed by comparing
// with the last build.
void CharacterController::RefreshShapeIfEdited() {
  if (radius != builtRadius_ || height != builtHeight_ || center != builtCenter_) ShapeChanged();
}

Bounds CharacterController::ComputeBounds() const {
  const Vector3 r(WorldRadius());
  Bounds b;
  // The capsule is upright, so A is the lower end and B the upper one; no per-axis minimum is
  // needed.
  b.SetMinMax(SegmentA(shapePosition_) - r, SegmentB(shapePosition_) + r);
  return b;
}

std::optional<RayHit> CharacterController::RayTestAtPose(const Vector3& origin, const Vector3& dir, float maxDistance) const {
  const auto hit = ShapeMath::RayCapsule(origin, dir, maxDistance, SegmentA(shapePosition_), SegmentB(shapePosition_),
                                         WorldRadius());
  if (!hit) return std::nullopt;
  return MakeHit(origin, dir, hit->distance, hit->normal);
}

bool CharacterController::OverlapsSphereAtPose(const Vector3& c, float r) const {
  const Vector3 d = c - ShapeMath::ClosestPointOnSegment(c, SegmentA(shapePosition_), SegmentB(shapePosition_));
  const float sum = WorldRadius() + r;
  return glm::dot(d, d) <= sum * sum;
}

Vector3 CharacterController::ClosestPointExact(const Vector3& point) const {
  const Vector3 onAxis = ShapeMath::ClosestPointOnSegment(point, SegmentA(shapePosition_), SegmentB(shapePosition_));
  const Vector3 d = point - onAxis;
  const float r = WorldRadius();
  // Also keeps a zero vector, from a point on the axis, out of normalize.
  if (glm::dot(d, d) <= r * r) return point;
  return onAxis + glm::normalize(d) * r;
}

// Sorts a touch by its height against the straight part of the capsule, with 5% of the radius as
// tolerance. With centre y 1, half segment 0.5 and radius 0.5, points below 0.475 are BELOW, above
// 1.525 ABOVE, and the rest SIDES.
CollisionFlags CharacterController::Classify(const Vector3& c, const Vector3& point) const {
  const float eps = 0.05f * WorldRadius();
  if (point.y < c.y - HalfSegment() - eps) return CollisionFlags::BELOW;
  if (point.y > c.y + HalfSegment() + eps) return CollisionFlags::ABOVE;
  return CollisionFlags::SIDES;
}

// The outputs are written only when something was hit. The shape must exist, which Move checks
// before it sweeps.
bool CharacterController::Sweep(const Vector3& from, const Vector3& to, float& fraction, Vector3& normal,
                                Vector3& point) const {
  PhysicsWorld* world = OwnerWorld();
  if (world == nullptr) return false;
  const btVector3 f = ToBt(from), t = ToBt(to);
  SweepCallback cb(f, t, *this);
  const btTransform tf(btQuaternion::getIdentity(), f), tt(btQuaternion::getIdentity(), t);
  // The cast holds because BuildShape makes a capsule, which is convex.
  world->BulletWorld().convexSweepTest(static_cast<const btConvexShape*>(BulletShape()), tf, tt, cb);
  if (!cb.hasHit()) return false;
  fraction = static_cast<float>(cb.m_closestHitFraction);
  normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
  if (glm::dot(normal, to - from) > 0.0f) normal = -normal;
  point = FromBt(cb.m_hitPointWorld);
  return true;
}

// Replaces the contents of contacts_, leaving it empty without a world or shape. Testing at `c`
// rather than at the stored pose lets Move examine positions it has not committed to yet.
void CharacterController::Contacts(const Vector3& c, bool probe) const {
  contacts_.clear();
  PhysicsWorld* world = OwnerWorld();
  if (world == nullptr) return;
  btCollisionShape* shape = probe ? static_cast<btCollisionShape*>(probeShape_.get()) : BulletShape();
  if (shape == nullptr) return;
  probeObject_->setCollisionShape(shape);
  probeObject_->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(c)));
  ContactCallback cb(probeObject_.get(), *this, contacts_);
  world->BulletWorld().contactTest(probeObject_.get(), cb);
}

Vector3 CharacterController::Slide(Vector3 pos, const Vector3& motion, CollisionFlags& flags, float* lowestHit) const {
  const float slopeCos = std::cos(slopeLimit * kDeg2Rad);
  Vector3 remaining = motion;
  // Each pass advances to the next obstacle and redirects the rest along it. Motion still left
  // after four passes is dropped, which bounds the work in tight corners.
  for (int i = 0; i < 4; ++i) {
    const float len = glm::length(remaining);
    if (len < 1e-6f) break;
    float fraction = 1.0f;
    Vector3 n(0.0f), p(0.0f);
    if (!Sweep(pos, pos + remaining, fraction, n, p)) {
      pos += remaining;
      break;
    }
    const Vector3 dir = remaining / len;
    // Stops kGap short: length 1 hit at fraction 0.5 travels 0.495. A hit nearer than the gap
    // gives 0 instead of a step backwards.
    const float travel = std::max(0.0f, fraction * len - kGap);
    pos += dir * travel;
    flags |= Classify(pos, p);
    // Walkable ground is left out, so the floor is not mistaken for an obstacle at foot height.
    if (lowestHit != nullptr && n.y < slopeCos) {
      const float aboveFeet = p.y - (pos.y - HalfSegment() - WorldRadius());
      *lowestHit = std::min(*lowestHit, aboveFeet);
    }
    remaining -= dir * travel;
    // A slope steeper than the limit stops the move like a wall.
    Vector3 slide = n;
    // Flattening the normal keeps a push into a steep slope from turning into a climb. Walkable
    // slopes keep their real normal, so the capsule can walk up them.
    if (n.y > 0.0f && n.y < slopeCos) {
      const Vector3 flat(n.x, 0.0f, n.z);
      if (glm::dot(flat, flat) > 1e-8f) slide = glm::normalize(flat);
    }
    // Removes the part of the motion along the normal: (1, 0, 0) against normal (-0.707, 0, 0.707)
    // becomes about (0.5, 0, 0.5).
    remaining -= slide * glm::dot(remaining, slide);
  }
  return pos;
}

// `flags` may already hold touches from the sideways part when this returns none, so the caller
// passes a separate value and discards it on failure.
std::optional<Vector3> CharacterController::TryStep(const Vector3& start, const Vector3& motion, float slopeCos,
                                                    CollisionFlags& flags) const {
  // Up by the step offset (less under a ceiling), across, then down onto walkable ground.
  float fraction = 1.0f;
  Vector3 n(0.0f), p(0.0f);
  float up = stepOffset;
  if (Sweep(start, start + Vector3(0.0f, stepOffset, 0.0f), fraction, n, p)) up = std::max(0.0f, fraction * stepOffset - kGap);
  if (up <= kGap) return std::nullopt;
  Vector3 pos = Slide(start + Vector3(0.0f, up, 0.0f), Vector3(motion.x, 0.0f, motion.z), flags);
  // Undoes the rise, adds any downward motion and reaches one gap further, since the capsule rests
  // a gap above the ground: a rise of 0.3 with motion.y -0.1 sweeps 0.405.
  const float down = up + std::max(0.0f, -motion.y) + kGap;
  // No ground, or ground too steep to stand on, refuses the step. The normal is read only after a
  // hit has written it.
  if (!Sweep(pos, pos - Vector3(0.0f, down, 0.0f), fraction, n, p) || n.y < slopeCos) return std::nullopt;
  pos.y -= std::max(0.0f, fraction * down - kGap);
  flags |= CollisionFlags::BELOW;
  return pos;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  // An early return leaves the flags, velocity and grounded state of the previous move in place.
  if (!Registered() || !ShapeMath::IsFinite(motion)) return CollisionFlags::NONE;
  RefreshShapeIfEdited();
  // Picks up changes made to the transform since the last sync; the start position read below
  // depends on it.
  SyncPose();
  if (BulletShape() == nullptr) return CollisionFlags::NONE;

  const Vector3 start = shapePosition_;
  Vector3 pos = start;
  CollisionFlags flags = CollisionFlags::NONE;
  const float slopeCos = std::cos(slopeLimit * kDeg2Rad);

  // A shorter motion skips the slide but still goes through the overlap and touch checks, so the
  // flags are renewed.
  if (glm::length(motion) >= minMoveDistance) {
    CollisionFlags slid = CollisionFlags::NONE;
    float lowestHit = std::numeric_limits<float>::infinity();
    const Vector3 plain = Slide(pos, motion, slid, &lowestHit);
    pos = plain;
    flags = slid;
    // Held back while walking: try to step up onto what is in the way.
    const Vector3 flat(motion.x, 0.0f, motion.z);
    const Vector3 run(plain.x - start.x, 0.0f, plain.z - start.z);
    // grounded_ still describes the previous move here; a touch below during this slide counts as
    // well.
    const bool walking = grounded_ || HasFlag(slid, CollisionFlags::BELOW);
    // Only something the feet ran into can be stepped onto (a wall touches higher up).
    const bool held = glm::length(run) < 0.99f * glm::length(flat) && lowestHit <= stepOffset + kGap;
    if (held && walking && stepOffset > 0.0f && glm::length(flat) > 1e-5f) {
      CollisionFlags stepped = CollisionFlags::NONE;
      if (const auto up = TryStep(start, motion, slopeCos, stepped)) {
        const Vector3 plainRun(plain.x - start.x, 0.0f, plain.z - start.z);
        const Vector3 stepRun(up->x - start.x, 0.0f, up->z - start.z);
        // The step must gain horizontal distance over the plain slide; otherwise the capsule would
        // be lifted for nothing.
        if (glm::length(stepRun) > glm::length(plainRun) + 1e-4f) {
          pos = *up;
          flags = stepped;
        }
      }
    }
  }

  // Out of whatever the capsule still overlaps, then what the move pressed against within the
  // probe distance counts as touched. The probe is the capsule grown by kProbe, so a real overlap
  // shows as a probe distance below -kProbe. Bullet reports near points as well: only those
  // inside the probe count.
  for (int i = 0; i < 4; ++i) {
    // Contacts are read again in each pass because pushing out of the deepest overlap changes the
    // others.
    Contacts(pos, true);
    const Contact* deepest = nullptr;
    for (const Contact& c : contacts_) {
      if (c.distance + kProbe < -1e-4f && (deepest == nullptr || c.distance < deepest->distance)) deepest = &c;
    }
    if (deepest == nullptr) break;
    flags |= Classify(pos, deepest->point);
    // A probe distance of -0.05 is a real overlap of 0.03; adding half the gap gives a push of
    // 0.0325, which ends just clear of the surface.
    pos += deepest->normal * (-(deepest->distance + kProbe) + kGap * 0.5f);
  }
  const float motionLength = glm::length(motion);
  if (motionLength > 1e-6f) {
    for (const Contact& c : contacts_) {
      // Counts a touch only when the motion presses into it. A level move over a flat floor has a
      // dot product of 0, so this check does not report BELOW for it.
      if (c.distance <= 0.0f && glm::dot(motion / motionLength, c.normal) < -0.01f) flags |= Classify(pos, c.point);
    }
  }

  Transform& t = GetTransform();
  // Applies the displacement, not `pos` itself, because `pos` is the capsule's centre and may be
  // offset from the transform by `center`.
  t.SetPosition(t.Position() + (pos - start));
  // Brings the cached pose, bounds and Bullet object to the new place, so queries later in the
  // frame see it.
  SyncPose();

  const float dt = Time::DeltaTime();
  // A zero delta time gives zero velocity instead of a division by zero.
  velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3(0.0f);
  flags_ = flags;
  grounded_ = HasFlag(flags, CollisionFlags::BELOW);
  return flags;
}

// Gravity builds up in verticalSpeed_ while airborne.
bool CharacterController::SimpleMove(const Vector3& speed) {
  const float dt = Time::DeltaTime();
  const PhysicsWorld* world = OwnerWorld();
  const float g = world != nullptr ? world->Gravity().y : PhysicsSettings{}.gravity.y;
  // The reset comes before gravity is added, so a grounded character still presses down slightly
  // and finds the floor again: gravity -9.81 at 0.02 s gives a speed of about -0.196 and a motion
  // of about -0.0039.
  if (grounded_) verticalSpeed_ = 0.0f;
  verticalSpeed_ += g * dt;
  Move(Vector3(speed.x * dt, verticalSpeed_ * dt, speed.z * dt));
  return grounded_;
}

}  // namespace engine
