#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <functional>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorldBullet.h"
#include "engine/physics/RigidBody.h"

namespace engine {

int LayerOfBulletObject(const btCollisionObject* o) {
  if (o == nullptr) return -1;
  switch (static_cast<BulletObjectTag>(o->getUserIndex())) {
    case BulletObjectTag::COLLIDER: return static_cast<const Collider*>(o->getUserPointer())->GetSceneObject().Layer();
    case BulletObjectTag::BODY: return static_cast<const RigidBody*>(o->getUserPointer())->GetSceneObject().Layer();
    default: return -1;
  }
}

bool PhysicsWorld::Bullet::LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0) return false;
  if ((p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0) return false;
  const int l0 = LayerOfBulletObject(static_cast<const btCollisionObject*>(p0->m_clientObject));
  const int l1 = LayerOfBulletObject(static_cast<const btCollisionObject*>(p1->m_clientObject));
  return l0 < 0 || l1 < 0 || settings->LayersCollide(l0, l1);
}

PhysicsWorld::Bullet::Bullet(const PhysicsSettings& s)
    : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
  filter.settings = &s;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Only awake objects get their bounds refreshed in the step (colliders are kept asleep).
  world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world), bt_(std::make_unique<Bullet>(settings_)) {
  for (int layer = 0; layer < Layers::kCount; ++layer) settings_.layerCollision[layer] = Layers::CollisionMask(layer);
  bt_->world.setGravity(ToBt(settings_.gravity));
  colliders_.reserve(256);
  scan_.reserve(256);
  changed_.reserve(256);
  overlapScratch_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the system (never in a normal teardown) must not call back.
  for (Joint* j : joints_) {
    j->DropConstraint();
    j->world_ = nullptr;
  }
  for (RigidBody* b : bodies_) {
    if (b->body_ && b->body_->isInWorld()) bt_->world.removeRigidBody(b->body_.get());
    b->world_ = nullptr;
  }
  for (Collider* c : colliders_) {
    if (c->object_ && c->object_->getBroadphaseHandle()) bt_->world.removeCollisionObject(c->object_.get());
    c->world_ = nullptr;
    c->body_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (PhysicsWorld* p = world.GetSystem<PhysicsWorld>()) return *p;
  return world.AddSystem<PhysicsWorld>(world);
}

PhysicsWorld* PhysicsWorld::Current() {
  World* w = World::Current();
  return w != nullptr ? &Of(*w) : nullptr;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) {
  if (object == nullptr || object->getUserIndex() != static_cast<int>(BulletObjectTag::COLLIDER)) return nullptr;
  return static_cast<Collider*>(object->getUserPointer());
}

btDiscreteDynamicsWorld& PhysicsWorld::BulletWorld() { return bt_->world; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  settings_.gravity = gravity;
  bt_->world.setGravity(ToBt(gravity));
  for (RigidBody* b : bodies_) {
    b->ApplyGravity();
    if (b->body_) b->body_->activate(true);
  }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  settings_.SetLayersCollide(a, b, !ignore);
  // Pairs already made were filtered under the old setting: let the broadphase make them again.
  btOverlappingPairCache* pairs = bt_->world.getPairCache();
  for (RigidBody* body : bodies_) {
    if (body->body_ && body->body_->getBroadphaseHandle()) {
      pairs->cleanProxyFromPairs(body->body_->getBroadphaseHandle(), &bt_->dispatcher);
      body->body_->activate(true);
    }
  }
}

void PhysicsWorld::RunStage(FrameStage stage, World& world) {
  if (stage == FrameStage::FIXED_STEP) Simulate(world.GetClock().FixedDeltaTime());
}

// ---- Simulation ---------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() { SyncPoses(false); }

void PhysicsWorld::SyncPoses(bool stepFollows) {
  // Nothing moved and nothing joined since the last sync: the poses are current.
  if (!scanDirty_ && !bodiesDirty_ && world_.TransformChanges() == syncedChanges_) return;
  changed_.clear();
  if (scanDirty_) {
    scan_.clear();
    for (Collider* c : colliders_) scan_.push_back(ScanEntry{&c->GetTransform(), c});
    std::sort(scan_.begin(), scan_.end(), [](const ScanEntry& a, const ScanEntry& b) {
      return std::less<const Transform*>()(a.transform, b.transform);
    });
    scanDirty_ = false;
  }
  // Where every query syncs first, a carried collider's pose can wait for its first reader: until
  // the next sync its transform stays as it is now.
  const bool defer = settings_.syncTransformsBeforeQueries;
  const uint64_t scaleChanges = world_.ScaleChanges();
  for (const ScanEntry& e : scan_) {
    if (!e.transform->HasChanged()) continue;
    Collider& c = *e.collider;
    if (defer && c.CanDeferPose(scaleChanges)) {
      c.poseDeferred_ = true;
    } else {
      c.SyncPose();
    }
    changed_.push_back(e.transform);
  }
  for (RigidBody* b : bodies_) {
    Transform& t = b->GetTransform();
    if (!t.HasChanged()) continue;
    b->SyncFromTransform(stepFollows);
    changed_.push_back(&t);
  }
  ClearChanged();
  bodiesDirty_ = false;
  syncedChanges_ = world_.TransformChanges();
}

void PhysicsWorld::ClearChanged() {
  // Cleared only once all are read: colliders can share a transform.
  for (Transform* t : changed_) t->SetHasChanged(false);
  changed_.clear();
}

void PhysicsWorld::Simulate(float dt) {
  // Bullet takes no step for a time it counts as zero.
  SyncPoses(dt > 0.0f && !btFuzzyZero(dt));
  for (Joint* j : joints_) j->TryBuild();
  if (dt > 0.0f) {
    bt_->world.stepSimulation(dt, 0);
    for (RigidBody* b : bodies_) b->SettleIfStill();
  }
  const uint64_t changesBeforeWrite = world_.TransformChanges();
  const bool wroteParents = WriteBodiesToTransforms();
  if (changesBeforeWrite == syncedChanges_) {
    SyncWrittenBodies(wroteParents);
  } else {
    SyncTransforms();  // something besides the bodies moved since the last sync
  }
  written_.clear();
  FindTriggerPairs();
  tracker_.Deliver();
}

bool PhysicsWorld::WriteBodiesToTransforms() {
  if (!bodiesSorted_) {
    // Parents before children, so that a child's world pose is set last.
    writeOrder_ = bodies_;
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const RigidBody* a, const RigidBody* b) { return a->Depth() < b->Depth(); });
    written_.reserve(bodies_.size());
    bodiesSorted_ = true;
  }
  bool wroteParents = false;
  for (RigidBody* b : writeOrder_) {
    // Kinematic bodies write nothing: they are skipped before the (dearer) liveness look-up.
    if (b->isKinematic_ || !b->IsAlive() || !b->WriteToTransform()) continue;
    written_.push_back(b);
    wroteParents |= b->GetTransform().ChildCount() > 0;
  }
  return wroteParents;
}

void PhysicsWorld::SyncWrittenBodies(bool wroteParents) {
  // Only the written bodies' transforms and what lies below them moved: their own colliders
  // follow them, and the pose each body was given is the one it has.
  for (RigidBody* b : written_) {
    changed_.push_back(&b->GetTransform());
    SyncAttachedColliders(*b);
  }
  ClearChanged();
  if (wroteParents) {
    // A body below a written one that was not written itself (asleep, kinematic) was carried
    // along, as by any move of a parent.
    for (RigidBody* b : bodies_) {
      Transform& t = b->GetTransform();
      if (!t.HasChanged()) continue;
      b->SyncFromTransform();
      changed_.push_back(&t);
      SyncAttachedColliders(*b);
    }
    ClearChanged();
  }
  syncedChanges_ = world_.TransformChanges();
}

void PhysicsWorld::SyncAttachedColliders(RigidBody& body) {
  for (Collider* c : body.AttachedColliders()) {
    c->SyncPose();
    changed_.push_back(&c->GetTransform());
  }
}

namespace {

class TriggerCandidates final : public btBroadphaseAabbCallback {
 public:
  TriggerCandidates(Collider& trigger, btCollisionWorld& world, const PhysicsSettings& settings, TriggerTracker& tracker)
      : trigger_(trigger), world_(world), settings_(settings), tracker_(tracker) {}

  bool process(const btBroadphaseProxy* proxy) override {
    ForEachColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), [this](Collider& other) { Test(other); });
    return true;
  }

 private:
  void Test(Collider& other) {
    if (&other == &trigger_ || other.BulletShape() == nullptr || !other.IsAlive()) return;
    // Two triggers meet twice; the tracker keeps the pair once.
    auto moves = [](const Collider& c) {
      return c.AttachedRigidBody() != nullptr || c.Kind() == ColliderKind::CHARACTER_CONTROLLER;
    };
    if (!moves(trigger_) && !moves(other)) return;
    if (!settings_.LayersCollide(trigger_.GetSceneObject().Layer(), other.GetSceneObject().Layer())) return;
    // Carried colliders are out of the broadphase, but their objects keep their poses for this.
    Touch touch;
    world_.contactPairTest(trigger_.BulletObject(), other.BulletObject(), touch);
    if (touch.touched) tracker_.Report(trigger_, other);
  }

  struct Touch final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
      if (cp.getDistance() <= 1e-4) touched = true;
      return 0;
    }
    bool touched = false;
  };

  Collider& trigger_;
  btCollisionWorld& world_;
  const PhysicsSettings& settings_;
  TriggerTracker& tracker_;
};

}  // namespace

void PhysicsWorld::FindTriggerPairs() {
  tracker_.BeginStep();
  for (std::size_t i = 0; i < triggerColliders_.size(); ++i) {
    Collider* t = triggerColliders_[i];
    if (!t->IsAlive()) continue;
    // A trigger on a layer that meets no layer (one only queries look for) has no pairs to find.
    const int layer = t->GetSceneObject().Layer();
    if (layer >= 0 && layer < Layers::kCount && settings_.layerCollision[layer] == 0) continue;
    btCollisionObject* o = t->BulletObject();
    if (o == nullptr || o->getBroadphaseHandle() == nullptr) continue;
    btVector3 mn, mx;
    t->BulletShape()->getAabb(o->getWorldTransform(), mn, mx);
    TriggerCandidates cb(*t, bt_->world, settings_, tracker_);
    bt_->broadphase.aabbTest(mn, mx, cb);
  }
}

// ---- Registration -------------------------------------------------------------------------------

RigidBody* PhysicsWorld::FindBody(const Collider& collider) const {
  for (Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent()) {
    RigidBody* b = t->GetSceneObject().GetComponent<RigidBody>();
    if (b != nullptr && b->world_ == this) return b;
  }
  return nullptr;
}

void PhysicsWorld::InsertObject(Collider& c) {
  btCollisionObject* o = c.object_.get();
  // Triggers and colliders on bodies that their body cannot carry are seen by queries only.
  const bool queryOnly = c.IsTrigger() || c.body_ != nullptr;
  int flags = o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
  if (c.IsTrigger()) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  } else {
    flags &= ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  o->setCollisionFlags(flags);
  o->setCollisionShape(c.shape_.get());
  o->setWorldTransform(ToBt(c.ShapePosition(), c.ShapeRotation()));
  // Bullet refreshes the bounds of every awake object in each step; these move only through the
  // sync, which refreshes their bounds itself. (Sleeping, they still meet every awake body.)
  o->forceActivationState(ISLAND_SLEEPING);
  bt_->world.addCollisionObject(o, queryOnly ? kGroupQuery : kGroupStatic, queryOnly ? 0 : kGroupBody);
}

void PhysicsWorld::Refresh(Collider& c) {
  if (c.world_ != this) return;
  btCollisionObject* o = c.object_.get();
  if (o->getBroadphaseHandle() != nullptr) bt_->world.removeCollisionObject(o);
  auto it = std::find(triggerColliders_.begin(), triggerColliders_.end(), &c);
  const bool listed = it != triggerColliders_.end();
  const bool wanted = c.IsTrigger() && c.shape_ != nullptr;
  if (listed && !wanted) {
    triggerColliders_.erase(it);
  } else if (!listed && wanted) {
    triggerColliders_.push_back(&c);
  }
  // A collider its body carries is found through the body's own entry; its own object still
  // holds its current shape, for the trigger tests that pair it with a trigger.
  o->setCollisionShape(c.shape_.get());
  const bool carried = c.body_ != nullptr && RigidBody::Carries(c);
  if (c.shape_ != nullptr && !carried) InsertObject(c);
  if (c.body_ != nullptr) c.body_->RebuildShape();
}

void PhysicsWorld::ReattachCollider(Collider& c) {
  RigidBody* body = FindBody(c);
  if (body == c.body_) return;
  if (RigidBody* old = c.body_) {
    c.body_ = nullptr;
    old->DetachCollider(c);
  }
  c.body_ = body;
  Refresh(c);
  if (body != nullptr) body->AttachCollider(c);
}

void PhysicsWorld::Add(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  c.sequence_ = nextSequence_++;
  if (c.object_ == nullptr) {
    c.object_ = std::make_unique<btCollisionObject>();
    c.object_->setUserPointer(&c);
    c.object_->setUserIndex(static_cast<int>(BulletObjectTag::COLLIDER));
  }
  c.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  scanDirty_ = true;
  c.body_ = FindBody(c);
  if (c.ReadPose()) {
    c.InstallShape();  // refreshes the entry as well
  } else {
    Refresh(c);
  }
  c.UpdateObject();
  if (c.body_ != nullptr) c.body_->AttachCollider(c);
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.world_ != this) return;
  c.SyncPoseIfDeferred();  // the pose owed is read while the collider is still registered
  tracker_.Forget(c);
  if (RigidBody* b = c.body_) {
    c.body_ = nullptr;
    b->DetachCollider(c);
  }
  if (c.object_ && c.object_->getBroadphaseHandle() != nullptr) bt_->world.removeCollisionObject(c.object_.get());
  const int slot = c.slot_;
  if (slot >= 0 && slot < static_cast<int>(colliders_.size()) && colliders_[slot] == &c) {
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
  }
  scanDirty_ = true;
  triggerColliders_.erase(std::remove(triggerColliders_.begin(), triggerColliders_.end(), &c), triggerColliders_.end());
  c.slot_ = -1;
  c.world_ = nullptr;
}

void PhysicsWorld::Add(RigidBody& b) {
  if (b.world_ == this) return;
  b.world_ = this;
  bodiesDirty_ = true;
  b.Create();
  bodies_.push_back(&b);
  bodiesSorted_ = false;
  b.SyncFromTransform();
  b.RebuildShape();
  std::vector<Collider*> below;
  b.GetSceneObject().GetComponentsInChildren<Collider>(below, true);
  for (Collider* c : below) {
    if (c->world_ == this) ReattachCollider(*c);
  }
}

void PhysicsWorld::Remove(RigidBody& b) {
  if (b.world_ != this) return;
  for (Joint* j : joints_) {
    if (j->Uses(b)) j->DropConstraint();
  }
  const std::vector<Collider*> attached = b.colliders_;
  for (Collider* c : attached) {
    c->body_ = nullptr;
    Refresh(*c);
  }
  b.colliders_.clear();
  if (b.body_ && b.body_->isInWorld()) bt_->world.removeRigidBody(b.body_.get());
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
  bodiesSorted_ = false;
  b.world_ = nullptr;
  for (Collider* c : attached) ReattachCollider(*c);
}

void PhysicsWorld::Add(Joint& j) {
  if (j.world_ == this) return;
  j.world_ = this;
  // Made at the next fixed step, once the caller has set the connected body.
  joints_.push_back(&j);
}

void PhysicsWorld::Remove(Joint& j) {
  if (j.world_ != this) return;
  j.DropConstraint();
  joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
  j.world_ = nullptr;
}

}  // namespace engine
