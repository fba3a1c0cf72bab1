#pragma once
// A bullet or rocket in flight. The owner places the object (which carries a rigid body) at the
// muzzle, turns it along the shot, sets the public fields and listeners, then calls Fire(). The
// physics moves the body; the projectile sets the launch velocity, adds the wind every fixed step
// and, every frame (at most every `checkInterval` seconds), casts a ray along what it flew since
// its last check. Fire() can also predict the whole ballistic path and report the first object the
// shot will hit, before the bullet gets there.
//
// A flight ends at a hit that is not passed through (onTargetHit with destroyBullet true), beyond
// `maxRange` (onMaxRange) or at a hit outside the hit cone (onExpire). The projectile never
// destroys or pools itself: it only stops, keeping its body's last velocity; the owner decides.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/RayHit.h"
#include "framework/motion/ProjectileEvents.h"

namespace engine {
class PhysicsWorld;
class RigidBody;
class SceneObject;
}  // namespace engine

namespace Daruvex::Movement {

// What a prediction found first: the object hit and the point.
struct TrajectoryHit {
  engine::Ref<engine::SceneObject> hitObj;
  engine::Vector3 hitPoint{0.0f};
};

class Projectile : public engine::CopyableComponent<Projectile> {
 public:
  // A flight shorter than this since the last check tests no hits.
  static constexpr float kMinCheckDistance = 0.001f;
  // Each prediction step probes this far along its direction, whatever the step's length.
  static constexpr float kPredictionRayLength = 1.0f;
  // The most hits one checked segment reports (the nearest ones).
  static constexpr int kMaxHitsPerRay = 16;

  using ColliderThrough = std::function<bool(Projectile&, const engine::RayHit&)>;

  Projectile() = default;
  // Copies the designer fields. Listeners and the pass-through predicate are bound by code to the
  // original's context, so a copy (a pooled bullet) starts without them, and at rest.
  Projectile(const Projectile& other);

  // ---- Designer fields ------------------------------------------------------------------------
  float maxRange = 1000.0f;
  uint32_t colliderLayerMask = 0;         // layers the rays consider
  uint32_t colliderThroughLayerMask = 0;  // layers always passed through
  bool ignoreColliderTrigger = true;
  float muzzleSpeed = 0.0f;               // units per second
  float maxAngleOffsetOnHit = 60.0f;      // half-angle in degrees of the cone in which hits count
  engine::Vector3 wind{0.0f};             // acceleration, also used by the prediction
  PredictTargetHitEvent onPredictTargetHit;
  TargetHitEvent onTargetHit;
  MaxRangeEvent onMaxRange;
  ExpireEvent onExpire;
  // Asked for hits outside colliderThroughLayerMask: true passes through. Unset: never.
  ColliderThrough checkColliderThrough;
  bool predictTrajectoryOnFire = true;
  int predictTrajectorySteps = 2000;
  bool drawTrajectory = true;             // record the flown positions in Track()
  float checkInterval = 0.0f;             // least time between hit checks; 0 checks every frame

  // ---- Flight -----------------------------------------------------------------------------------
  // Launches from the object's position along its forward direction: records the muzzle, predicts
  // (raising onPredictTargetHit before the body moves), then sets the body's velocity. Does not
  // restart the check throttle.
  void Fire();
  bool Active() const { return _active; }
  const engine::Vector3& MuzzlePos() const { return _muzzlePos; }
  const engine::Vector3& MuzzleDirection() const { return _muzzleDirection; }
  // Where the last completed hit check ended: the start of the next ray.
  const engine::Vector3& PrePos() const { return _prePos; }
  // Level time at which the next throttled check is due.
  float NextCheckTimer() const { return _nextCheckTimer; }
  // Flown positions, muzzle first (while drawTrajectory is set).
  const std::vector<engine::Vector3>& Track() const { return _track; }
  // The points of the last prediction, ending with the predicted hit point when there was one.
  const std::vector<engine::Vector3>& PredictTrajectoryTrace() const { return _predictTrajectoryTrace; }
  // Point of the last accepted hit.
  const engine::Vector3& HitPoint() const { return _hitPoint; }

  // ---- Prediction -----------------------------------------------------------------------------
  // The ballistic path in steps of one unit at launch speed (dt = 1 / shootSpeed), each probed
  // with a ray kPredictionRayLength long; the first hit that counts, or none. `trace` receives the
  // predicted points, ending with the hit point. Hits beyond maxRange from the muzzle, outside the
  // hit cone, on colliderThroughLayerMask or passed by the projectile's predicate are skipped. No
  // steps, or no launch speed, predict nothing. On the current world's physics.
  static std::optional<TrajectoryHit> PredictTrajectory(
      const engine::Vector3& shootPos, const engine::Vector3& shootDir, float shootSpeed, bool useGravity,
      const engine::Vector3& wind, uint32_t colliderLayerMask, int predictTrajectorySteps, float maxRange,
      float maxAngleOffsetOnHit, std::vector<engine::Vector3>& trace, uint32_t colliderThroughLayerMask,
      bool ignoreColliderTrigger, Projectile* projectile);
  // The same with this projectile's muzzle, fields, body gravity and trace, on its own world;
  // raises onPredictTargetHit on a hit.
  std::optional<TrajectoryHit> PredictTrajectory();
  // One prediction step: a ray from lastpos towards currentpos, kPredictionRayLength long.
  static std::optional<TrajectoryHit> RayPrediction(const engine::Vector3& lastpos, const engine::Vector3& currentpos,
                                                    uint32_t colliderLayerMask, float maxRange,
                                                    const engine::Vector3& shootPos, const engine::Vector3& shootDir,
                                                    float maxAngleOffsetOnHit, uint32_t colliderThroughLayerMask,
                                                    bool ignoreColliderTrigger, Projectile* projectile);

  // ---- Hit tests ------------------------------------------------------------------------------
  // Every hit between two points (triggers left out when ignoreColliderTrigger is set), nearest
  // first, into the caller's buffer; the count. None for a segment below kMinCheckDistance.
  int CheckHit(const engine::Vector3& from, const engine::Vector3& to, std::span<engine::RayHit> hitInfos);
  // The first hit of one ray over the segment; none when that is a trigger and
  // ignoreColliderTrigger is set.
  std::optional<engine::RayHit> CheckHit(const engine::Vector3& from, const engine::Vector3& to);
  // Whether `pos` lies strictly inside the cone of half-angle maxAngleOffsetOnHit degrees around
  // the unit direction shootDir from shootPos.
  static bool CheckAngleOffset(const engine::Vector3& pos, const engine::Vector3& shootPos,
                               const engine::Vector3& shootDir, float maxAngleOffsetOnHit);
  // Orders hits by distance, nearest first: each later hit nearer than position i is exchanged
  // into it. Physics may report hits in any order.
  static void SortHitsByDistance(std::span<engine::RayHit> hits);

  void ClearTrack() { _track.clear(); }
  // Appends the object's position.
  void AddToTrack();

  void VisitFields(engine::FieldVisitor& v) override;
  void OnCreate() override;
  void OnFixedStep() override;
  void OnFrame() override;
  // Editor drawing: the flown track and the last hit point.
  void OnDrawGizmos() const;

 private:
  static std::optional<TrajectoryHit> Predict(engine::PhysicsWorld& physics, const engine::Vector3& shootPos,
                                              const engine::Vector3& shootDir, float shootSpeed, bool useGravity,
                                              const engine::Vector3& wind, uint32_t colliderLayerMask, int steps,
                                              float maxRange, float maxAngleOffsetOnHit, std::vector<engine::Vector3>& trace,
                                              uint32_t colliderThroughLayerMask, bool ignoreColliderTrigger,
                                              Projectile* projectile);
  static std::optional<TrajectoryHit> Probe(engine::PhysicsWorld& physics, const engine::Vector3& lastpos,
                                            const engine::Vector3& currentpos, uint32_t colliderLayerMask,
                                            float maxRange, const engine::Vector3& shootPos,
                                            const engine::Vector3& shootDir, float maxAngleOffsetOnHit,
                                            uint32_t colliderThroughLayerMask, bool ignoreColliderTrigger,
                                            Projectile* projectile, std::span<engine::RayHit> scratch);
  // Whether the hit's collider lies on one of the mask's layers.
  static bool OnLayers(const engine::RayHit& hit, uint32_t mask);
  void CheckFlight();
  void Stop();

  bool _active = false;
  engine::Ref<engine::RigidBody> _rigidBody;
  engine::Vector3 _muzzleDirection{0.0f};
  engine::Vector3 _muzzlePos{0.0f};
  engine::Vector3 _prePos{0.0f};
  float _nextCheckTimer = 0.0f;
  std::vector<engine::Vector3> _track;
  std::vector<engine::Vector3> _predictTrajectoryTrace;
  engine::Vector3 _hitPoint{0.0f};
  std::array<engine::RayHit, kMaxHitsPerRay> hits_{};
};

}  // namespace Daruvex::Movement
