#pragma once
// A physics world with boxes to shoot at and a projectile on a rigid body at the origin facing +z;
// every flight event is written to a journal as "hit <object> stop|pass", "range" or "expire".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "framework/motion/Projectile.h"

namespace Daruvex::Movement::test {

using engine::Vector3;

class ProjectileFixture : public ::testing::Test {
 public:
  static constexpr int kPaneLayer = 9;

  engine::LogCapture log{true};
  engine::World world;
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
  engine::SceneObject& bullet = world.CreateObject("Bullet");
  engine::RigidBody& body = bullet.AddComponent<engine::RigidBody>();
  Projectile& projectile = bullet.AddComponent<Projectile>();
  std::vector<std::string> journal;

  ProjectileFixture() {
    body.SetUseGravity(false);
    projectile.colliderLayerMask = engine::Layers::kAllLayers;
    projectile.colliderThroughLayerMask = 1u << kPaneLayer;
    projectile.onTargetHit.AddListener([this](Projectile&, const engine::RayHit& hit, bool destroyBullet) {
      journal.push_back("hit " + hit.GetCollider()->Name() + (destroyBullet ? " stop" : " pass"));
    });
    projectile.onMaxRange.AddListener([this](Projectile&) { journal.push_back("range"); });
    projectile.onExpire.AddListener([this](Projectile&) { journal.push_back("expire"); });
  }

  engine::BoxCollider& Box(const char* name, const Vector3& center, const Vector3& size, int layer = 0) {
    engine::SceneObject& o = world.CreateObject(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(center);
    auto& b = o.AddComponent<engine::BoxCollider>();
    b.SetSize(size);
    return b;
  }
  // A wall across the z axis whose near face is at z = `face`.
  engine::BoxCollider& WallAt(const char* name, float face, int layer = 0, float thickness = 0.5f) {
    return Box(name, Vector3(0.0f, 0.0f, face + thickness * 0.5f), Vector3(6.0f, 6.0f, thickness), layer);
  }

  void FireFrom(const Vector3& at, const Vector3& forward, float speed) {
    bullet.GetTransform().SetPosition(at);
    bullet.GetTransform().SetForward(forward);
    projectile.muzzleSpeed = speed;
    projectile.Fire();
  }
};

}  // namespace Daruvex::Movement::test
