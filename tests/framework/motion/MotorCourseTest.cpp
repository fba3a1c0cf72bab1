// A motor-driven character on physics scenes: flat ground, a slope, stairs, a moving platform,
// and colliders it starts inside.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SphereCollider.h"
#include "framework/motion/MotionTypes.h"
#include "tests/framework/motion/MotorFixture.h"

namespace {

using Daruvex::Movement::MovementController;
using engine::Vector3;
using test::ExpectNear;

class MotorCourseTest : public test::MotorFixture {
 protected:
  // Walks along +x for `frames`, checking that the ground is touched after every frame.
  void WalkOnGround(MovementController& m, int frames) {
    for (int i = 0; i < frames; ++i) {
      Walk(m, Vector3(1.0f, 0.0f, 0.0f), 1);
      ASSERT_TRUE(m.IsTouchingGround()) << "frame " << i << " at " << PositionOf(m).x;
    }
  }
};

TEST_F(MotorCourseTest, WalksOverFlatGround) {
  Floor();
  MovementController& m = StandingCharacter(Vector3(0.0f));
  int moves = 0;
  m.SetOnMove([&] { ++moves; });
  WalkOnGround(m, 100);
  ExpectNear(PositionOf(m), Vector3(4.0f, 0.0f, 0.0f), 1e-3f);
  EXPECT_EQ(moves, 100);
  EXPECT_TRUE(m.moveInput == Vector3(0.0f)) << "cleared at the end of the frame";
  world.StepFrames(10);
  ExpectNear(PositionOf(m), Vector3(4.0f, 0.0f, 0.0f), 1e-3f, "no input, no move");
}

TEST_F(MotorCourseTest, WalksUpASlope) {
  // 25 degrees, rising toward +x; its top over x is (0.5 + x sin a) / cos a.
  const float a = glm::radians(25.0f);
  const auto surface = [a](float x) { return (0.5f + x * std::sin(a)) / std::cos(a); };
  Ramp("ramp", Vector3(0.0f), 25.0f, Vector3(30.0f, 1.0f, 4.0f));
  MovementController& m = Character(Vector3(-3.0f, surface(-3.0f), 0.0f));
  world.Step();
  ASSERT_TRUE(m.IsTouchingGround());
  const Vector3 start = PositionOf(m);
  WalkOnGround(m, 100);
  const Vector3 end = PositionOf(m);
  EXPECT_NEAR(end.y, surface(end.x), 1e-3f);
  // Each step is as long as the walking speed allows, along the slope.
  EXPECT_NEAR(glm::length(end - start), 4.0f, 0.05f);
  EXPECT_FALSE(m.IsSliding());
}

TEST_F(MotorCourseTest, ClimbsTheStairsOfOneObject) {
  Floor();
  // Steps 0.6 deep from x = 1: the first 0.15 up from the floor, within the step offset; the
  // others 0.3 higher each, more than the step offset, but of the same object.
  engine::SceneObject& stairs = Place("stairs", Vector3(0.0f));
  for (int k = 0; k < 5; ++k) {
    auto& step = stairs.AddComponent<engine::BoxCollider>();
    const float top = 0.15f + 0.3f * static_cast<float>(k);
    step.SetCenter(Vector3(1.0f + 0.6f * static_cast<float>(k) + 1.5f, top * 0.5f, 0.0f));
    step.SetSize(Vector3(3.0f, top, 4.0f));  // each reaches on under the next
  }
  MovementController& m = StandingCharacter(Vector3(0.0f));
  WalkOnGround(m, 150);
  EXPECT_GT(PositionOf(m).x, 4.0f);
  EXPECT_NEAR(PositionOf(m).y, 1.35f, 1e-3f);
}

TEST_F(MotorCourseTest, RidesAMovingPlatform) {
  engine::BoxCollider& platform = Slab("platform", 0.0f, 0.0f, 0.0f, Vector3(4.0f, 0.5f, 4.0f));
  MovementController& m = StandingCharacter(Vector3(0.5f, 0.0f, 0.0f));
  const Vector3 velocity(2.0f, 0.5f, 0.0f);
  engine::Transform& t = platform.GetTransform();
  const Vector3 from = t.Position();
  for (int i = 0; i < 100; ++i) {
    t.SetPosition(t.Position() + velocity * kFrame);
    world.Step();
    ASSERT_TRUE(m.IsTouchingGround()) << "frame " << i;
  }
  ExpectNear(PositionOf(m), Vector3(0.5f, 0.0f, 0.0f) + (t.Position() - from), 1e-3f);
  // And walks on it while it moves.
  for (int i = 0; i < 25; ++i) {
    t.SetPosition(t.Position() + velocity * kFrame);
    Walk(m, Vector3(-1.0f, 0.0f, 0.0f), 1);
  }
  ExpectNear(PositionOf(m), Vector3(0.5f - 1.0f, 0.0f, 0.0f) + (t.Position() - from), 1e-3f);
}

TEST_F(MotorCourseTest, FallsWhenItsGroundIsDestroyed) {
  Floor(-3.0f);
  engine::BoxCollider& platform = Slab("platform", 0.0f, 0.0f, 0.0f, Vector3(2.0f, 0.5f, 2.0f));
  MovementController& m = StandingCharacter(Vector3(0.0f));
  world.StepFrames(2);  // riding it: an offset is kept
  world.Destroy(platform.GetSceneObject());
  world.StepFrames(2);
  EXPECT_FALSE(m.IsTouchingGround());
  world.StepFrames(60);
  EXPECT_TRUE(m.IsTouchingGround());
  EXPECT_NEAR(PositionOf(m).y, -3.0f, 1e-3f);
}

TEST_F(MotorCourseTest, IsPushedOutOfCollidersItStartsInside) {
  const struct {
    const char* name;
    bool box;
  } cases[] = {{"box", true}, {"ball", false}};
  for (const auto& c : cases) {
    engine::BoxCollider& floor = Floor();
    engine::SceneObject* inside = nullptr;
    if (c.box) {
      // A crate on the floor from x = -0.3 to 0.7, around the character.
      inside = &Slab("crate", 0.2f, 0.0f, 2.0f, Vector3(1.0f, 2.0f, 2.0f)).GetSceneObject();
    } else {
      inside = &Place("ball", Vector3(0.3f, 0.9f, 0.0f));
      inside->AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    }
    MovementController& m = Character(Vector3(0.0f));
    world.StepFrames(30);
    EXPECT_TRUE(m.IsTouchingGround()) << c.name;
    EXPECT_NEAR(PositionOf(m).y, 0.0f, 1e-3f) << c.name;
    // Clear of it: no collision sphere overlaps it any more.
    const auto* collider = inside->GetComponent<engine::Collider>();
    for (const auto& s : m.boundSpheres) {
      const Vector3 centre = PositionOf(m) + Vector3(0.0f, s.offset, 0.0f);
      EXPECT_FALSE(collider->OverlapsSphere(centre, s.radius - 1e-3f)) << c.name << " at " << PositionOf(m).x;
    }
    EXPECT_LT(PositionOf(m).x, -0.3f) << c.name << ": out on the near side";
    world.DestroyImmediate(m.GetSceneObject());
    world.DestroyImmediate(*inside);
    world.DestroyImmediate(floor.GetSceneObject());
  }
}

TEST_F(MotorCourseTest, ASceneDocumentSetsTheMotorUp) {
  engine::LogCapture log;
  engine::TypeRegistry types;
  engine::RegisterPhysicsTypes(types);
  Daruvex::RegisterMotionTypes(types);
  auto& content =
      world.AddSystem<engine::ContentLibrary>(world, VORLAT_SOURCE_DIR "/tests/framework/motion/content", types);
  ASSERT_NE(world.AddSystem<engine::SceneLoader>(world, content).LoadScene("MotorYard"), nullptr);
  ASSERT_EQ(log.Count(engine::LogKind::ERROR), 0) << log.Entries().front().text;
  engine::SceneObject* hero = world.Find("Hero");
  ASSERT_NE(hero, nullptr);
  auto* m = hero->GetComponent<MovementController>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->boundSpheres.size(), 2u);
  EXPECT_FLOAT_EQ(m->_stepOffset, 0.3f);
  EXPECT_EQ(m->_collidable, engine::Layers::kAllLayers);
  engine::Transform* body = hero->GetTransform().Find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(m->_target.Get(), body);

  // The body falls onto the ground and walks at the document's speed; the motor's own object stays.
  world.StepFrames(20);
  ASSERT_TRUE(m->IsTouchingGround());
  EXPECT_NEAR(body->Position().y, 0.0f, 1e-4f);
  Walk(*m, Vector3(0.0f, 0.0f, 1.0f), 50);
  ExpectNear(body->Position(), Vector3(3.0f, 0.0f, 1.0f), 1e-3f);
  ExpectNear(hero->GetTransform().Position(), Vector3(0.0f), 1e-6f);

  // A copy has the same settings and its own target, and starts without ground or forces.
  m->AddForce("push", Vector3(1.0f), Vector3(1.0f), 5.0f);
  engine::SceneObject& copy = world.Instantiate(*hero);
  auto* cm = copy.GetComponent<MovementController>();
  ASSERT_NE(cm, nullptr);
  EXPECT_FLOAT_EQ(cm->moveSpeed, 2.0f);
  EXPECT_EQ(cm->_target.Get(), copy.GetTransform().Find("Body"));
  EXPECT_FALSE(cm->HasGround());
  EXPECT_EQ(cm->GetForce("push"), nullptr);
}

}  // namespace
