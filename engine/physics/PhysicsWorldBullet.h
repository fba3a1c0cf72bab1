#pragma once
// Bullet's objects behind a PhysicsWorld (private to the physics library).
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

struct PhysicsWorld::Bullet {
  // Pairs form only between groups that accept each other and layers that collide.
  struct LayerFilter final : btOverlapFilterCallback {
    const PhysicsSettings* settings = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  };

  // Kinematic bodies (a character's bones) move every step: their boxes in the tree reach ahead of
  // them by twice their half size, so that a walking character's bones are filed anew every few
  // steps rather than every other one. Other objects keep tight boxes: looser ones would only
  // make more pairs of dynamic bodies for the narrowphase.
  struct Broadphase final : btDbvtBroadphase {
    static constexpr btScalar kKinematicPrediction = 2.0f;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override {
      m_prediction = (proxy->m_collisionFilterGroup & kGroupKinematic) != 0 ? kKinematicPrediction : btScalar(0);
      btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    }
  };

  explicit Bullet(const PhysicsSettings& settings);

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  Broadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  LayerFilter filter;
};

// The layer of the scene object behind a Bullet object, -1 for foreign objects.
int LayerOfBulletObject(const btCollisionObject* object);

// The rigid body behind a Bullet object of a body, or null.
inline RigidBody* BodyOfBulletObject(const btCollisionObject* object) {
  if (object == nullptr || object->getUserIndex() != static_cast<int>(BulletObjectTag::BODY)) return nullptr;
  return static_cast<RigidBody*>(object->getUserPointer());
}

// Calls fn for each collider behind a Bullet object: the collider itself, or the colliders a
// body's shape is made of (they have no broadphase entry of their own).
template <class Fn>
void ForEachColliderOf(const btCollisionObject* object, Fn&& fn) {
  if (Collider* c = PhysicsWorld::ColliderOf(object)) {
    fn(*c);
  } else if (RigidBody* b = BodyOfBulletObject(object)) {
    for (Collider* carried : b->CarriedColliders()) fn(*carried);
  }
}

}  // namespace engine
