// Poses between transforms and physics: what code moves reaches the bodies and colliders, and
// what the simulation moves reaches the transforms, in every arrangement of the hierarchy.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/RigidBody.h"

namespace engine::test {
namespace {

class TransformSyncTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    // Queries see only what the fixed step synced, so a pose the step missed shows.
    physics.SetSyncTransformsBeforeQueries(false);
    Box("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
  }

  // Fixed steps alone, so that each call is sure to step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) physics.Simulate(0.02f);
  }

  RigidBody& BallBody(SceneObject& o) {
    o.AddComponent<SphereCollider>().SetRadius(0.5f);
    return o.AddComponent<RigidBody>();
  }

  // Every body where its transform is, and every collider (all centred here) at its transform.
  void ExpectAllInSync(const char* when) {
    for (Collider* c : physics.Colliders()) {
      const Vector3 d = c->ShapePosition() - c->GetTransform().Position();
      EXPECT_LT(glm::length(d), 1e-4f) << when << ": collider " << c->Name();
      if (RigidBody* b = c->AttachedRigidBody()) {
        EXPECT_LT(glm::length(b->Position() - b->GetTransform().Position()), 1e-4f) << when << ": body " << b->Name();
      }
    }
  }

  // The collider a straight-down ray at (x, z) meets first, the ground excluded.
  const Collider* HitFromAbove(float x, float z) {
    const auto hit = physics.RayCast(Vector3(x, 50.0f, z), Vector3(0.0f, -1.0f, 0.0f));
    return hit.has_value() && hit->GetCollider()->Name() != "ground" ? hit->GetCollider() : nullptr;
  }
};

TEST_F(TransformSyncTest, SleepingBodyMovedByCodeIsWokenAndTeleported) {
  RigidBody& ball = BallBody(Place("ball", Vector3(0.0f, 0.5f, 0.0f)));
  Steps(5);
  ball.Sleep();
  Steps(1);
  ASSERT_TRUE(ball.IsSleeping());
  ASSERT_EQ(HitFromAbove(0.0f, 0.0f), ball.GetSceneObject().GetComponent<SphereCollider>());

  ball.GetTransform().SetPosition(Vector3(6.0f, 8.0f, 0.0f));
  Steps(1);
  EXPECT_FALSE(ball.IsSleeping());
  EXPECT_NEAR(ball.Position().x, 6.0f, 1e-4f);
  EXPECT_GT(ball.Position().y, 7.5f);
  EXPECT_EQ(HitFromAbove(0.0f, 0.0f), nullptr);
  EXPECT_NE(HitFromAbove(6.0f, 0.0f), nullptr);
  // It falls from there, not from where it slept.
  Steps(20);
  EXPECT_LT(ball.GetTransform().Position().y, 7.5f);
  EXPECT_NEAR(ball.GetTransform().Position().x, 6.0f, 1e-3f);
  // And lands on the ground it slept on.
  Steps(100);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(TransformSyncTest, MovingTheParentOfABodyCarriesIt) {
  struct Case {
    const char* name;
    bool asleep;
  };
  const Case cases[] = {{"awake", false}, {"asleep", true}};
  float z = 0.0f;
  for (const Case& c : cases) {
    SceneObject& holder = Place("holder", Vector3(0.0f, 0.0f, z));
    SceneObject& child = world.CreateObject("child", holder.GetTransform());
    child.GetTransform().SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
    RigidBody& body = BallBody(child);
    body.SetUseGravity(false);
    Steps(2);
    if (c.asleep) body.Sleep();

    holder.GetTransform().SetPosition(Vector3(10.0f, 0.0f, z));
    Steps(1);
    EXPECT_NEAR(body.Position().x, 10.0f, 1e-4f) << c.name;
    EXPECT_FALSE(body.IsSleeping()) << c.name;
    EXPECT_EQ(HitFromAbove(10.0f, z), child.GetComponent<SphereCollider>()) << c.name;
    EXPECT_EQ(HitFromAbove(0.0f, z), nullptr) << c.name;
    z += 5.0f;
  }
}

TEST_F(TransformSyncTest, CollidersAndBodiesMatchTheirTransformsAfterEveryStep) {
  // Falling bodies on their own; a body with a collider on a child object; a falling body
  // carrying a sleeping body and a kinematic one below it; a body under an object code moves.
  for (int i = 0; i < 4; ++i) BallBody(Place("free", Vector3(static_cast<float>(i) * 0.3f, 2.0f + i * 1.1f, 0.0f)));

  SceneObject& torso = Place("torso", Vector3(5.0f, 3.0f, 0.0f));
  torso.AddComponent<BoxCollider>();
  SceneObject& head = world.CreateObject("head", torso.GetTransform());
  head.GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
  head.AddComponent<SphereCollider>().SetRadius(0.3f);
  torso.AddComponent<RigidBody>();

  RigidBody& carrier = BallBody(Place("carrier", Vector3(-5.0f, 6.0f, 0.0f)));
  SceneObject& rider = world.CreateObject("rider", carrier.GetTransform());
  rider.GetTransform().SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
  RigidBody& sleeper = BallBody(rider);
  sleeper.SetUseGravity(false);
  SceneObject& hitbox = world.CreateObject("hitbox", carrier.GetTransform());
  hitbox.GetTransform().SetLocalPosition(Vector3(-2.0f, 0.0f, 0.0f));
  BallBody(hitbox).SetIsKinematic(true);

  SceneObject& mover = Place("mover", Vector3(0.0f, 0.0f, 6.0f));
  SceneObject& passenger = world.CreateObject("passenger", mover.GetTransform());
  passenger.GetTransform().SetLocalPosition(Vector3(0.0f, 4.0f, 0.0f));
  BallBody(passenger);

  Steps(1);
  sleeper.Sleep();
  Vector3 woken(0.0f);
  for (int frame = 0; frame < 90; ++frame) {
    mover.GetTransform().Translate(Vector3(0.05f, 0.0f, 0.0f), Space::WORLD);
    Steps(1);
    ExpectAllInSync(("frame " + std::to_string(frame)).c_str());
    if (HasFailure()) return;
    if (frame == 0) woken = sleeper.Position();
  }
  // The sleeper rode along once, asleep; awake (without gravity) it kept its own pose after that.
  EXPECT_LT(woken.y, 6.0f - 1e-3f);
  EXPECT_LT(glm::length(sleeper.Position() - woken), 1e-4f);
  // The kinematic hitbox went down with its carrier; the carrier came to rest on the ground.
  EXPECT_NEAR(carrier.GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(hitbox.GetTransform().Position().y, carrier.GetTransform().Position().y, 0.01f);
  EXPECT_EQ(HitFromAbove(hitbox.GetTransform().Position().x, 0.0f), hitbox.GetComponent<SphereCollider>());
}

}  // namespace
}  // namespace engine::test
