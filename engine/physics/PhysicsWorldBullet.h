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

  explicit Bullet(const PhysicsSettings& settings);

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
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
