#pragma once
// Bullet's objects behind a PhysicsWorld (private to the physics library).
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"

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

}  // namespace engine
