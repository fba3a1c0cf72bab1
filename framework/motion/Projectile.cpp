/*
 * Flies a rigid body and finds what it strikes by casting rays between the positions of successive
 * checks. Firing stores the muzzle pose and sets the launch velocity; the fixed step then adds
 * wind and turns the object along its velocity, while the frame step sweeps the stretch covered
 * since the last check and reports the outcome through events. Both steps do nothing unless a
 * flight is active. Prediction works out a similar motion ahead of time without moving the object,
 * and filters its hits by the same layers, angle and pass-through callback.
 */
#include "framework/motion/Projectile.h"

#include <cmath>
#include <utility>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/ScalarMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Daruvex::Movement {

using engine::RayHit;
using engine::TriggerQuery;
using engine::Vector3;

namespace {

TriggerQuery Triggers(bool ignoreColliderTrigger) {
  return ignoreColliderTrigger ? TriggerQuery::IGNORE : TriggerQuery::INCLUDE;
}

}  // namespace

// Copies the settings only. The body reference, the flight state, the listeners and the
// checkColliderThrough callback are not carried over, so a copy has to find its own body in
// OnCreate and be fired itself.
Projectile::Projectile(const Projectile& other)
    : CopyableComponent<Projectile>(other),
      maxRange(other.maxRange),
      colliderLayerMask(other.colliderLayerMask),
      colliderThroughLayerMask(other.colliderThroughLayerMask),
      ignoreColliderTrigger(other.ignoreColliderTrigger),
      muzzleSpeed(other.muzzleSpeed),
      maxAngleOffsetOnHit(other.maxAngleOffsetOnHit),
      wind(other.wind),
      predictTrajectoryOnFire(other.predictTrajectoryOnFire),
      predictTrajectorySteps(other.predictTrajectorySteps),
      drawTrajectory(other.drawTrajectory),
      checkInterval(other.checkInterval) {}

// These are the same fields that the copy constructor carries over; a new setting belongs in both
// places.
void Projectile::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "maxRange", maxRange);
  v.VisitLayerMask("colliderLayerMask", colliderLayerMask);
  v.VisitLayerMask("colliderThroughLayerMask", colliderThroughLayerMask);
  engine::VisitField(v, "ignoreColliderTrigger", ignoreColliderTrigger);
  engine::VisitField(v, "muzzleSpeed", muzzleSpeed);
  engine::VisitField(v, "maxAngleOffsetOnHit", maxAngleOffsetOnHit);
  engine::VisitField(v, "wind", wind);
  engine::VisitField(v, "predictTrajectoryOnFire", predictTrajectoryOnFire);
  engine::VisitField(v, "predictTrajectorySteps", predictTrajectorySteps);
  engine::VisitField(v, "drawTrajectory", drawTrajectory);
  engine::VisitField(v, "checkInterval", checkInterval);
}

// A missing body is logged and not fatal, so the other methods test the reference before they use
// it.
void Projectile::OnCreate() {
  _rigidBody = GetComponent<engine::RigidBody>();
  if (!_rigidBody) engine::Log::Error("Projectile \"" + Name() + "\" has no rigid body: it cannot fly", this);
}

// ---- Flight -------------------------------------------------------------------------------------

void Projectile::Fire() {
  _active = true;
  const engine::Transform& t = GetTransform();
  // _prePos moves on with each check as the start of the next sweep, while _muzzlePos stays put as
  // the origin for the range and angle tests.
  _muzzlePos = _prePos = t.Position();
  _muzzleDirection = t.Forward();
  ClearTrack();
  if (drawTrajectory) AddToTrack();
  // Listeners of the prediction (bullet time) act before the bullet moves.
  if (predictTrajectoryOnFire) PredictTrajectory();
  if (engine::RigidBody* body = _rigidBody.Get()) body->SetVelocity(_muzzleDirection * muzzleSpeed);
}

void Projectile::AddToTrack() { _track.push_back(GetTransform().Position()); }

void Projectile::Stop() {
  // Raises no event and leaves the body's velocity as it is; CheckFlight does the reporting when a
  // flight ends by itself.
  _active = false;
  ClearTrack();
}

void Projectile::OnFixedStep() {
  if (!_active) return;
  engine::RigidBody* body = _rigidBody.Get();
  if (body == nullptr) return;
  // Wind acts as an acceleration, whatever the body's mass: a wind of 2 with a step of 0.02 adds
  // 0.04 to the velocity each step. Gravity is not added here, as it is the body's own setting.
  const Vector3 v = body->Velocity() + wind * GetWorld().GetClock().FixedDeltaTime();
  body->SetVelocity(v);
  // A zero velocity leaves the facing alone.
  GetTransform().SetForward(v);
}

void Projectile::OnFrame() {
  if (!_active) return;
  if (checkInterval > 0.0f) {
    const float now = GetWorld().GetClock().TimeSinceSceneLoad();
    // A skipped frame leaves _prePos alone, so the next check sweeps the whole stretch flown in
    // between. With an interval of 0.1, a check at 2.0 puts the next one at 2.1 or the first frame
    // after it. A timer that is not above zero does not hold the check back.
    if (_nextCheckTimer > 0.0f && now < _nextCheckTimer) return;
    _nextCheckTimer = now + checkInterval;
  }
  CheckFlight();
}

// Bit n of the mask stands for layer n: a collider on layer 3 matches a mask of 8, since 8 >> 3 is
// 1. A hit without a collider is on no layer.
bool Projectile::OnLayers(const RayHit& hit, uint32_t mask) {
  const engine::Collider* c = hit.GetCollider();
  return c != nullptr && ((mask >> c->GetSceneObject().Layer()) & 1u) != 0;
}

void Projectile::CheckFlight() {
  const Vector3 pos = GetTransform().Position();
  // Hits come back nearest first, so the loop meets them in the order the bullet did. If it passes
  // through the first and is blocked by the second, a third is never reported.
  const int n = CheckHit(_prePos, pos, hits_);
  for (int i = 0; i < n; ++i) {
    const RayHit& hit = hits_[i];
    if (!CheckAngleOffset(hit.point, _muzzlePos, _muzzleDirection, maxAngleOffsetOnHit)) {
      // Nothing the shot was aimed at: the flight just ends, and the owner hears of it.
      Stop();
      // The flight has already ended when listeners run, so a listener that fires the projectile
      // again is not undone by a later Stop.
      onExpire.Invoke(*this);
      return;
    }
    _hitPoint = hit.point;
    // The callback is asked only when the layer does not already let the shot through; with no
    // callback set, the layer alone decides.
    const bool passed = OnLayers(hit, colliderThroughLayerMask) || (checkColliderThrough && checkColliderThrough(*this, hit));
    // Listeners hear of passed colliders too; the last argument is true only for the hit that ends
    // the flight.
    onTargetHit.Invoke(*this, hit, !passed);
    if (!passed) {
      Stop();
      return;
    }
  }
  // The range is the straight distance from the muzzle, not the length of the path flown. It is
  // tested after the hits, so something struck in the stretch that crosses the limit is still
  // reported.
  if (glm::distance(pos, _muzzlePos) > maxRange) {
    onMaxRange.Invoke(*this);
    Stop();
    return;
  }
  _prePos = pos;
  if (drawTrajectory) AddToTrack();
}

// ---- Hit tests ----------------------------------------------------------------------------------

int Projectile::CheckHit(const Vector3& from, const Vector3& to, std::span<RayHit> hitInfos) {
  const float length = glm::distance(from, to);
  // Too short a stretch gives no dependable ray direction. Written as a negation, the test also
  // turns away a NaN length.
  if (!(length >= kMinCheckDistance)) return 0;
  const int n = engine::PhysicsWorld::Of(GetWorld())
                    .RayCastAll(from, to - from, length, hitInfos, colliderLayerMask, Triggers(ignoreColliderTrigger));
  // Only the first n entries were filled by this cast; the rest of the buffer may hold hits of an
  // earlier one and must stay out of the sort.
  SortHitsByDistance(hitInfos.first(static_cast<std::size_t>(n)));
  return n;
}

// Gives at most one hit and leaves the angle, range and pass-through rules to the caller.
std::optional<RayHit> Projectile::CheckHit(const Vector3& from, const Vector3& to) {
  // The single ray stops at the first collider, triggers included; a trigger there is no hit.
  std::optional<RayHit> hit = engine::PhysicsWorld::Of(GetWorld())
                                  .RayCast(from, to - from, glm::distance(from, to), colliderLayerMask,
                                           TriggerQuery::INCLUDE);
  if (hit && ignoreColliderTrigger) {
    const engine::Collider* c = hit->GetCollider();
    if (c != nullptr && c->IsTrigger()) return std::nullopt;
  }
  return hit;
}

bool Projectile::CheckAngleOffset(const Vector3& pos, const Vector3& shootPos, const Vector3& shootDir,
                                  float maxAngleOffsetOnHit) {
  const Vector3 d = pos - shootPos;
  const float len = glm::length(d);
  // A point at the muzzle itself has no direction: it is not in the cone.
  if (!(len > 0.0f)) return false;
  // For unit vectors the dot product is the cosine of the angle between them, which falls as the
  // angle grows, so shootDir must be normalised. With a limit of 60 degrees the bound is 0.5: a
  // point 45 degrees off gives about 0.71 and passes, one at 90 degrees gives 0 and fails.
  return glm::dot(d / len, shootDir) > std::cos(maxAngleOffsetOnHit * engine::kDeg2Rad);
}

// Sorts in place by exchange: distances 5, 2, 9 become 2, 5, 9. The work grows with the square of
// the count, which the size of the hit buffer keeps small.
void Projectile::SortHitsByDistance(std::span<RayHit> hits) {
  for (std::size_t i = 0; i < hits.size(); ++i) {
    for (std::size_t j = i + 1; j < hits.size(); ++j) {
      if (hits[j].distance < hits[i].distance) std::swap(hits[i], hits[j]);
    }
  }
}

// ---- Prediction ---------------------------------------------------------------------------------

std::optional<TrajectoryHit> Projectile::PredictTrajectory(const Vector3& shootPos, const Vector3& shootDir,
                                                           float shootSpeed, bool useGravity, const Vector3& wind,
                                                           uint32_t colliderLayerMask, int predictTrajectorySteps,
                                                           float maxRange, float maxAngleOffsetOnHit,
                                                           std::vector<Vector3>& trace,
                                                           uint32_t colliderThroughLayerMask,
                                                           bool ignoreColliderTrigger, Projectile* projectile) {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (physics == nullptr) {
    // The trace is the caller's and may hold an earlier path, so it is emptied even when nothing
    // can be predicted.
    trace.clear();
    return std::nullopt;
  }
  return Predict(*physics, shootPos, shootDir, shootSpeed, useGravity, wind, colliderLayerMask, predictTrajectorySteps,
                 maxRange, maxAngleOffsetOnHit, trace, colliderThroughLayerMask, ignoreColliderTrigger, projectile);
}

// Starts from the muzzle pose stored by Fire, not from the current transform. Without a body the
// path is predicted free of gravity.
std::optional<TrajectoryHit> Projectile::PredictTrajectory() {
  const engine::RigidBody* body = _rigidBody.Get();
  std::optional<TrajectoryHit> hit =
      Predict(engine::PhysicsWorld::Of(GetWorld()), _muzzlePos, _muzzleDirection, muzzleSpeed,
              body != nullptr && body->UseGravity(), wind, colliderLayerMask, predictTrajectorySteps, maxRange,
              maxAngleOffsetOnHit, _predictTrajectoryTrace, colliderThroughLayerMask, ignoreColliderTrigger, this);
  if (hit) {
    // The event passes the object by reference, so it is raised only while that object exists; the
    // hit is returned either way.
    if (engine::SceneObject* o = hit->hitObj.Get()) onPredictTargetHit.Invoke(*this, *o, hit->hitPoint);
  }
  return hit;
}

std::optional<TrajectoryHit> Projectile::Predict(engine::PhysicsWorld& physics, const Vector3& shootPos,
                                                 const Vector3& shootDir, float shootSpeed, bool useGravity,
                                                 const Vector3& wind, uint32_t colliderLayerMask, int steps,
                                                 float maxRange, float maxAngleOffsetOnHit, std::vector<Vector3>& trace,
                                                 uint32_t colliderThroughLayerMask, bool ignoreColliderTrigger,
                                                 Projectile* projectile) {
  trace.clear();
  // The step is the launch speed's inverse: without a speed there is no path to predict.
  if (steps <= 0 || !(shootSpeed > 0.0f) || !std::isfinite(shootSpeed)) return std::nullopt;
  const Vector3 g = useGravity ? physics.Gravity() : Vector3(0.0f);
  // With a unit shootDir, each step covers about one unit of distance at launch speed: at speed 50
  // a step lasts 0.02, so 200 steps reach roughly 200 units. Gravity and wind change the length of
  // later steps.
  const float dt = 1.0f / shootSpeed;
  Vector3 v = shootDir * shootSpeed;
  Vector3 p = shootPos;
  // Room for the start of each step plus the final hit point.
  trace.reserve(static_cast<std::size_t>(steps) + 1);
  std::array<RayHit, kMaxHitsPerRay> scratch{};
  for (int i = 0; i < steps; ++i) {
    trace.push_back(p);
    // Uses the velocity from the start of the step, so it must come before the update below. At
    // speed 10 and a gravity of 9.81, a step of 0.1 drops the point by about 0.049 and then adds
    // 0.981 to the falling speed. Wind enters through the velocity alone and first shows in the
    // next step.
    const Vector3 next = p + v * dt + (0.5f * g) * dt * dt;
    v = v + g * dt + wind * dt;
    if (std::optional<TrajectoryHit> hit =
            Probe(physics, p, next, colliderLayerMask, maxRange, shootPos, shootDir, maxAngleOffsetOnHit,
                  colliderThroughLayerMask, ignoreColliderTrigger, projectile, scratch)) {
      trace.push_back(hit->hitPoint);
      return hit;
    }
    p = next;
  }
  return std::nullopt;
}

// Tests a single segment for callers that step along a path themselves. It brings its own hit
// buffer, whereas Predict shares one among its steps.
std::optional<TrajectoryHit> Projectile::RayPrediction(const Vector3& lastpos, const Vector3& currentpos,
                                                       uint32_t colliderLayerMask, float maxRange,
                                                       const Vector3& shootPos, const Vector3& shootDir,
                                                       float maxAngleOffsetOnHit, uint32_t colliderThroughLayerMask,
                                                       bool ignoreColliderTrigger, Projectile* projectile) {
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (physics == nullptr) return std::nullopt;
  std::array<RayHit, kMaxHitsPerRay> scratch{};
  return Probe(*physics, lastpos, currentpos, colliderLayerMask, maxRange, shootPos, shootDir, maxAngleOffsetOnHit,
               colliderThroughLayerMask, ignoreColliderTrigger, projectile, scratch);
}

std::optional<TrajectoryHit> Projectile::Probe(engine::PhysicsWorld& physics, const Vector3& lastpos,
                                               const Vector3& currentpos, uint32_t colliderLayerMask, float maxRange,
                                               const Vector3& shootPos, const Vector3& shootDir,
                                               float maxAngleOffsetOnHit, uint32_t colliderThroughLayerMask,
                                               bool ignoreColliderTrigger, Projectile* projectile,
                                               std::span<RayHit> scratch) {
  // currentpos gives only the direction here; the ray's reach is kPredictionRayLength whatever the
  // length of the step.
  const int n = physics.RayCastAll(lastpos, currentpos - lastpos, kPredictionRayLength, scratch, colliderLayerMask,
                                   Triggers(ignoreColliderTrigger));
  const std::span<RayHit> hits = scratch.first(static_cast<std::size_t>(n));
  SortHitsByDistance(hits);
  for (const RayHit& hit : hits) {
    // Hits are sorted by distance from lastpos but the range is measured from shootPos, so one hit
    // out of range does not rule out those after it.
    if (glm::distance(hit.point, shootPos) > maxRange) continue;
    // A hit outside the cone is passed over here, whereas in CheckFlight it ends the flight.
    if (!CheckAngleOffset(hit.point, shootPos, shootDir, maxAngleOffsetOnHit)) continue;
    if (OnLayers(hit, colliderThroughLayerMask)) continue;
    // The same callback serves real hits and predicted ones, so it can be called for a collider
    // the projectile has not reached. Without a projectile, only the layers decide.
    if (projectile != nullptr && projectile->checkColliderThrough && projectile->checkColliderThrough(*projectile, hit)) {
      continue;
    }
    const engine::Collider* c = hit.GetCollider();
    if (c == nullptr) continue;
    return TrajectoryHit{engine::Ref<engine::SceneObject>(&c->GetSceneObject()), hit.point};
  }
  return std::nullopt;
}

// ---- Editor drawing -----------------------------------------------------------------------------

void Projectile::OnDrawGizmos() const {
  const engine::DebugColor red{1.0f, 0.0f, 0.0f, 1.0f};
  // Starting at 1 pairs each point with the one before it, so an empty track or a single point
  // draws nothing. Stop clears the track, so the line shows only during a flight.
  for (std::size_t i = 1; i < _track.size(); ++i) engine::DebugDraw::Line(_track[i - 1], _track[i], red);
  // A zero vector stands for no hit yet. Stop does not reset the point, so the sphere stays after
  // the flight.
  if (_hitPoint != Vector3(0.0f)) engine::DebugDraw::WireSphere(_hitPoint, 0.1f, red);
}

}  // namespace Daruvex::Movement
