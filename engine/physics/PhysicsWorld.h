#pragma once
// The physics of one world over Bullet: registered colliders, rigid bodies and joints, the
// simulation in the fixed step, trigger delivery after it, and the queries.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/TriggerQuery.h"
#include "engine/physics/TriggerTracker.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Joint;
class Transform;
class RigidBody;
class World;

class PhysicsWorld final : public WorldSystem {
 public:
  // Rays longer than this are cut to it (an unlimited ray in practice).
  static constexpr float kMaxRayDistance = 1.0e6f;
  // Bullet collision groups: colliders without a body (static or moved by code), dynamic bodies,
  // objects only queries and triggers see, and kinematic bodies (which meet dynamic ones only).
  static constexpr int kGroupStatic = 1;
  static constexpr int kGroupBody = 2;
  static constexpr int kGroupQuery = 4;
  static constexpr int kGroupKinematic = 8;

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world's physics, added on first use.
  static PhysicsWorld& Of(World& world);
  // That of the current world; null when there is no world.
  static PhysicsWorld* Current();

  uint32_t Stages() const override { return StageBit(FrameStage::FIXED_STEP); }
  void RunStage(FrameStage stage, World& world) override;

  // ---- Settings -----------------------------------------------------------------------------
  const PhysicsSettings& Settings() const { return settings_; }
  Vector3 Gravity() const { return settings_.gravity; }
  void SetGravity(const Vector3& gravity);
  void SetSyncTransformsBeforeQueries(bool sync) { settings_.syncTransformsBeforeQueries = sync; }
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return !settings_.LayersCollide(a, b); }

  // ---- Simulation ---------------------------------------------------------------------------
  // One step of `dt` seconds: poses in, Bullet's step, poses out, then trigger callbacks.
  void Simulate(float dt);
  // Moves every collider and kinematic body to its transform's current pose.
  void SyncTransforms();

  // ---- Queries (poses as the transforms are now) ---------------------------------------------
  std::optional<RayHit> RayCast(const Vector3& origin, const Vector3& direction,
                                float maxDistance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                TriggerQuery triggers = TriggerQuery::IGNORE);
  // One hit per collider, nearest first; `out` is cleared first and returns the count.
  int RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance, std::vector<RayHit>& out,
                 uint32_t layerMask = Layers::kDefaultRaycastLayers, TriggerQuery triggers = TriggerQuery::IGNORE);
  // The nearest hits that fit into a caller's buffer, one per collider, nearest first; the count.
  int RayCastAll(const Vector3& origin, const Vector3& direction, float maxDistance, std::span<RayHit> results,
                 uint32_t layerMask = Layers::kDefaultRaycastLayers, TriggerQuery triggers = TriggerQuery::IGNORE);
  std::optional<RayHit> LineCast(const Vector3& start, const Vector3& end,
                                 uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                 TriggerQuery triggers = TriggerQuery::IGNORE);
  // A sphere swept along the ray; colliders the sphere overlaps at its start are not hit.
  std::optional<RayHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                   float maxDistance = std::numeric_limits<float>::infinity(),
                                   uint32_t layerMask = Layers::kDefaultRaycastLayers,
                                   TriggerQuery triggers = TriggerQuery::IGNORE);
  // Colliders touching or inside the sphere, in the order they were registered.
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = Layers::kAllLayers,
                                       TriggerQuery triggers = TriggerQuery::IGNORE);
  // The same into a caller's buffer: fills at most results.size() entries, returns how many.
  int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results,
                    uint32_t layerMask = Layers::kAllLayers, TriggerQuery triggers = TriggerQuery::IGNORE);

  // Colliders touching or inside the box (half sizes, turned by `rotation`), in registration order.
  std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                    const Quaternion& rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                    uint32_t layerMask = Layers::kAllLayers, TriggerQuery triggers = TriggerQuery::IGNORE);
  int OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                 const Quaternion& rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f), uint32_t layerMask = Layers::kAllLayers,
                 TriggerQuery triggers = TriggerQuery::IGNORE);

  btDiscreteDynamicsWorld& BulletWorld();
  // The collider behind a Bullet object of a collider (null for bodies and foreign objects).
  static Collider* ColliderOf(const btCollisionObject* object);

  // ---- Registration (the components call these) ----------------------------------------------
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // The collider's trigger flag, shape or body changed.
  void Refresh(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Joint& joint);
  void Remove(Joint& joint);
  const std::vector<Collider*>& Colliders() const { return colliders_; }

 private:
  struct Bullet;
  struct CandidateFilter;

  bool Accepts(const Collider& c, uint32_t layerMask, TriggerQuery triggers) const;
  // Fills overlapScratch_ with the colliders the box touches, sorted by registration.
  void CollectBoxOverlaps(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                          uint32_t layerMask, TriggerQuery triggers);
  void SyncForQuery() {
    if (settings_.syncTransformsBeforeQueries) SyncTransforms();
  }
  // SyncTransforms; with `stepFollows` awake bodies leave their bounds to the step.
  void SyncPoses(bool stepFollows);
  RigidBody* FindBody(const Collider& collider) const;
  void ReattachCollider(Collider& collider);
  void InsertObject(Collider& collider);
  // Writes the awake bodies that moved to their transforms; true when one of them has children.
  bool WriteBodiesToTransforms();
  // The sync after the write-back when nothing else moved since the last sync.
  void SyncWrittenBodies(bool wroteParents);
  void SyncAttachedColliders(RigidBody& body);
  void ClearChanged();
  void FindTriggerPairs();

  World& world_;
  PhysicsSettings settings_;
  std::unique_ptr<Bullet> bt_;
  // Live registries: every entry leaves in its component's OnDisable, OnDestroy or destructor.
  std::vector<Collider*> colliders_;
  // The sync scan reads every collider's transform: in address order, which the memory
  // prefetcher follows far better than scattered reads. Rebuilt when colliders come and go.
  struct ScanEntry {
    Transform* transform;
    Collider* collider;
  };
  std::vector<ScanEntry> scan_;
  bool scanDirty_ = true;
  bool bodiesDirty_ = true;
  uint64_t syncedChanges_ = 0;
  std::vector<Transform*> changed_;
  std::vector<Collider*> triggerColliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Joint*> joints_;
  std::vector<RigidBody*> writeOrder_;
  std::vector<RigidBody*> written_;  // by the write-back of the step under way
  std::vector<Collider*> overlapScratch_;
  TriggerTracker tracker_;
  uint64_t nextSequence_ = 1;
  bool bodiesSorted_ = false;
};

}  // namespace engine
