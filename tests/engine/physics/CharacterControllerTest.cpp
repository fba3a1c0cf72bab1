/*
 * Moves a capsule walker against a floor, a wall, a ceiling, steps and ramps, and checks the
 * returned flags together with where it ends up. Move acts at once and needs no world step, so
 * most tests call it directly; SimpleMove is called once per stepped frame. Setting the
 * transform's position teleports the walker, and the next Move starts from there. Expected
 * positions are surfaces offset by the radius 0.5 or the half height 1.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace engine::test {
namespace {

// A 2-high capsule of radius 0.5 standing on a floor at y = 0, a wall at x = 2 and a ceiling
// whose underside is at y = 3.
class CharacterControllerTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    Box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
    Box("wall", Vector3(2.5f, 2.0f, 0.0f), Vector3(1.0f, 4.0f, 40.0f));
    Box("ceiling", Vector3(-10.0f, 3.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    // Starts 0.01 above standing height, so a test that needs ground contact first moves down.
    SceneObject& o = Place("walker", Vector3(0.0f, 1.01f, 0.0f));
    cc = &o.AddComponent<CharacterController>();
  }
  Vector3 Pos() const { return cc->GetTransform().Position(); }
  CharacterController* cc = nullptr;
};

TEST_F(CharacterControllerTest, FloorBelowWallAtTheSidesCeilingAbove) {
  // Down onto the floor.
  CollisionFlags f = cc->Move(Vector3(0.0f, -0.5f, 0.0f));
  EXPECT_EQ(f, CollisionFlags::BELOW);
  EXPECT_TRUE(cc->IsGrounded());
  EXPECT_NEAR(Pos().y, 1.0f, 0.02f);

  // Into the wall: stops at it.
  f = cc->Move(Vector3(3.0f, 0.0f, 0.0f));
  EXPECT_EQ(f, CollisionFlags::SIDES);
  // Grounding follows the latest Move: this one was purely sideways and met no floor, although the
  // walker still stands at floor height.
  EXPECT_FALSE(cc->IsGrounded());
  // The wall's face at x = 2 less the radius 0.5.
  EXPECT_NEAR(Pos().x, 1.5f, 0.02f);

  // Under the ceiling and up into it.
  cc->GetTransform().SetPosition(Vector3(-10.0f, 1.01f, 0.0f));
  f = cc->Move(Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(f, CollisionFlags::ABOVE);
  // The ceiling's underside at 3 less the half height 1; unhindered, the walker would have reached
  // 3.01.
  EXPECT_NEAR(Pos().y, 2.0f, 0.02f);

  // Nothing in the way.
  f = cc->Move(Vector3(0.0f, 0.0f, 1.0f));
  // Move adds no gravity, so the walker is still up at the ceiling, and sliding along it sets no
  // flag.
  EXPECT_EQ(f, CollisionFlags::NONE);
  EXPECT_NEAR(Pos().z, 1.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, SlidesAlongTheWallAndGetsBothFlags) {
  cc->Move(Vector3(0.0f, -0.5f, 0.0f));
  // One motion meets both surfaces: x stops at 1.5 of the 3 asked for, y at the floor, and z gets
  // its full 2.
  const CollisionFlags f = cc->Move(Vector3(3.0f, -0.1f, 2.0f));
  EXPECT_TRUE(HasFlag(f, CollisionFlags::SIDES));
  EXPECT_TRUE(HasFlag(f, CollisionFlags::BELOW));
  EXPECT_NEAR(Pos().x, 1.5f, 0.02f);
  EXPECT_NEAR(Pos().z, 2.0f, 0.05f);  // the part along the wall is kept
  EXPECT_NEAR(Pos().y, 1.0f, 0.02f);
}

TEST_F(CharacterControllerTest, SimpleMoveFallsToTheGroundAndWalks) {
  cc->GetTransform().SetPosition(Vector3(0.0f, 3.0f, 0.0f));
  bool grounded = false;
  for (int i = 0; i < 120 && !grounded; ++i) {
    world.Step();
    // Takes a speed, not a distance, and adds the fall itself, so zero speed still brings the
    // walker down from y = 3.
    grounded = cc->SimpleMove(Vector3(0.0f));
  }
  EXPECT_TRUE(grounded);
  EXPECT_NEAR(Pos().y, 1.0f, 0.02f);
  // Walking at 1 unit per second for a second along z keeps it on the ground.
  for (int i = 0; i < 60; ++i) {
    world.Step();
    // The upward 5 must have no effect: the walker stays grounded in every frame.
    EXPECT_TRUE(cc->SimpleMove(Vector3(0.0f, 5.0f, 1.0f))) << i;
  }
  EXPECT_NEAR(Pos().z, 1.0f, 0.02f);
  EXPECT_NEAR(Pos().y, 1.0f, 0.02f);
  EXPECT_NEAR(cc->Velocity().z, 1.0f, 0.05f);
}

TEST_F(CharacterControllerTest, IsAColliderForQueriesButNotForItsOwnMoves) {
  const auto hit = physics.RayCast(Vector3(0.0f, 1.0f, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetCollider(), cc);
  // The ray starts at z = -5 and meets the capsule's near side at z = -0.5.
  EXPECT_NEAR(hit->distance, 4.5f, 0.02f);
  EXPECT_EQ(cc->Kind(), ColliderKind::CHARACTER_CONTROLLER);
}

TEST_F(CharacterControllerTest, BadMotionChangesNothing) {
  const Vector3 before = Pos();
  EXPECT_EQ(cc->Move(Vector3(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f)), CollisionFlags::NONE);
  // Compared exactly, since a refused motion must not shift the walker even slightly.
  EXPECT_EQ(Pos(), before);
}

TEST_F(CharacterControllerTest, PushedOutOfAnOverlap) {
  cc->GetTransform().SetPosition(Vector3(1.8f, 1.01f, 0.0f));  // 0.3 into the wall
  // The motion is straight down, so the SIDES flag and the change in x can come only from
  // resolving the overlap.
  const CollisionFlags f = cc->Move(Vector3(0.0f, -0.05f, 0.0f));
  EXPECT_TRUE(HasFlag(f, CollisionFlags::SIDES));
  EXPECT_NEAR(Pos().x, 1.5f, 0.02f);
}

TEST_F(CharacterControllerTest, StepsOntoLowObstaclesOnlyUpToTheStepOffset) {
  Box("kerb", Vector3(0.0f, 0.1f, 5.0f), Vector3(4.0f, 0.2f, 4.0f));   // 0.2 high, from z = 3
  Box("crate", Vector3(-6.0f, 0.3f, 5.0f), Vector3(4.0f, 0.6f, 4.0f));  // 0.6 high
  cc->Move(Vector3(0.0f, -0.5f, 0.0f));
  ASSERT_TRUE(cc->IsGrounded());
  // 40 moves of 0.1 cover up to 4 units, past the kerb's edge at z = 3. The small downward part
  // presses the walker onto the surface, so that it ends grounded on top.
  for (int i = 0; i < 40; ++i) cc->Move(Vector3(0.0f, -0.05f, 0.1f));
  EXPECT_GT(Pos().z, 3.5f);
  EXPECT_NEAR(Pos().y, 1.2f, 0.03f);
  EXPECT_TRUE(cc->IsGrounded());

  cc->GetTransform().SetPosition(Vector3(-6.0f, 1.01f, 0.0f));
  cc->Move(Vector3(0.0f, -0.5f, 0.0f));
  for (int i = 0; i < 40; ++i) cc->Move(Vector3(0.0f, -0.05f, 0.1f));
  // The crate's face at z = 3 less the radius 0.5.
  EXPECT_NEAR(Pos().z, 2.5f, 0.03f);  // stopped by the crate's side
  EXPECT_NEAR(Pos().y, 1.0f, 0.03f);
}

TEST_F(CharacterControllerTest, SlopesSteeperThanTheLimitAreNotClimbed) {
  // Two ramps rising along +z: 30 degrees and 60 degrees.
  SceneObject& gentle = Place("gentle", Vector3(10.0f, 0.0f, 5.0f));
  // A negative turn about x lifts the +z end. The ramp's middle is at floor height, so its lower
  // half is sunk in the floor and the walker meets the slope without a step.
  gentle.GetTransform().SetRotation(AngleAxis(-30.0f, Vector3(1.0f, 0.0f, 0.0f)));
  gentle.AddComponent<BoxCollider>().SetSize(Vector3(4.0f, 0.2f, 8.0f));
  SceneObject& steep = Place("steep", Vector3(20.0f, 0.0f, 5.0f));
  steep.GetTransform().SetRotation(AngleAxis(-60.0f, Vector3(1.0f, 0.0f, 0.0f)));
  steep.AddComponent<BoxCollider>().SetSize(Vector3(4.0f, 0.2f, 8.0f));

  for (float x : {10.0f, 20.0f}) {
    cc->GetTransform().SetPosition(Vector3(x, 1.01f, 0.0f));
    cc->Move(Vector3(0.0f, -0.5f, 0.0f));
    for (int i = 0; i < 80; ++i) cc->Move(Vector3(0.0f, -0.05f, 0.1f));
    if (x == 10.0f) {
      // The centre is 1 above the feet, so the gentle ramp must lift them by more than 1, and the
      // steep one by less than 0.5.
      EXPECT_GT(Pos().y, 2.0f) << "gentle ramp climbed";
    } else {
      EXPECT_LT(Pos().y, 1.5f) << "steep ramp not climbed";
    }
  }
}

}  // namespace
}  // namespace engine::test
