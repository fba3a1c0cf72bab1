/*
 * Lets dynamic and kinematic bodies run for short simulated times and checks where they end up,
 * how fast they move and what queries then report. Time advances in two ways: world.StepFrames
 * runs whole frames at 60 a second, in which the fixed steps of 0.02 s take place, while
 * physics.Simulate runs one step directly, for tests that count steps or need exact speeds. Many
 * tests set gravity to zero so that the push, contact or joint under test is the sole cause of
 * motion. Joints and attached colliders are checked both while bodies are kinematic and after they
 * are switched to dynamic.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"

namespace engine::test {
namespace {

class RigidBodyTest : public PhysicsFixture {
 protected:
  // Adds the collider first and the body second, so the body has to pick up a collider that
  // already exists.
  RigidBody& Ball(const Vector3& p, float radius = 0.5f) {
    SphereCollider& s = Sphere("ball", p, radius);
    return s.GetSceneObject().AddComponent<RigidBody>();
  }
  // Turns seconds into whole frames at 60 a second. The cast cuts off the fraction, so adding 0.5
  // rounds to the nearest frame for times that are not negative.
  void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(RigidBodyTest, FallsUnderGravityAndRestsOnABox) {
  // Centre at -0.5 and height 1 put the top at y = 0, so a ball of radius 0.5 rests with its
  // centre at 0.5.
  Box("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
  RigidBody& ball = Ball(Vector3(0.0f, 5.0f, 0.0f));
  world.StepFrames(30);
  const float y = ball.GetTransform().Position().y;
  EXPECT_LT(y, 4.0f);  // fell about 1.2 in half a second
  // Half a second of free fall gives about -4.9; the bound leaves room for step timing.
  EXPECT_LT(ball.Velocity().y, -3.0f);
  Seconds(4.0f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(ball.Velocity().y, 0.0f, 0.1f);
  // The collider moved with it: a query finds it at rest.
  const auto hit = physics.RayCast(Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetRigidBody(), &ball);
  // The ray comes from above and meets the top of the ball: centre 0.5 plus radius 0.5.
  EXPECT_NEAR(hit->point.y, 1.0f, 0.05f);
}

TEST_F(RigidBodyTest, FreeFallMatchesGravityAndUseGravityOff) {
  RigidBody& a = Ball(Vector3(0.0f, 100.0f, 0.0f));
  RigidBody& b = Ball(Vector3(10.0f, 100.0f, 0.0f));
  b.SetUseGravity(false);
  world.StepFrames(60);  // one second: 50 fixed steps of 0.02
  EXPECT_NEAR(a.Velocity().y, -9.81f, 0.05f);
  // Bullet updates velocity before position, so the steps fall a little further than the formula's
  // 4.905: 9.81 * 0.02 * 0.02 * (50 * 51 / 2) = 5.003. The tolerance covers that difference of
  // about 0.1.
  EXPECT_NEAR(a.GetTransform().Position().y, 100.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_FLOAT_EQ(b.GetTransform().Position().y, 100.0f);
  // The change has to reach bodies that already exist. From here the speed must stay constant,
  // which also shows that no damping slows the ball.
  physics.SetGravity(Vector3(0.0f, 0.0f, 0.0f));
  const float v = a.Velocity().y;
  world.StepFrames(30);
  EXPECT_NEAR(a.Velocity().y, v, 1e-3f);
}

TEST_F(RigidBodyTest, ForceModes) {
  physics.SetGravity(Vector3(0.0f));
  struct Case {
    ForceMode mode;
    float mass;
    float expectedSpeed;  // after one fixed step of 0.02 s with a push of 10 along x
  };
  // FORCE and ACCELERATION act over the step and are scaled by 0.02; IMPULSE and VELOCITY_CHANGE
  // act at once. FORCE and IMPULSE are divided by the mass. With mass 2 the speeds are 0.1, 0.2, 5
  // and 10, so mixing up two modes shows.
  const Case cases[] = {
      {ForceMode::FORCE, 2.0f, 10.0f / 2.0f * 0.02f},
      {ForceMode::ACCELERATION, 2.0f, 10.0f * 0.02f},
      {ForceMode::IMPULSE, 2.0f, 10.0f / 2.0f},
      {ForceMode::VELOCITY_CHANGE, 2.0f, 10.0f},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    RigidBody& b = Ball(Vector3(x, 0.0f, 0.0f));
    // Balls from earlier rows stay in the world and drift on; 10 units of spacing keeps them from
    // touching.
    x += 10.0f;
    b.SetMass(c.mass);
    b.AddForce(Vector3(10.0f, 0.0f, 0.0f), c.mode);
    physics.Simulate(0.02f);
    EXPECT_NEAR(b.Velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
    // Continuous forces last one step only.
    physics.Simulate(0.02f);
    EXPECT_NEAR(b.Velocity().x, c.expectedSpeed, 1e-3f) << static_cast<int>(c.mode);
  }
}

TEST_F(RigidBodyTest, ExplosionPushesAwayAndFallsOffWithDistance) {
  physics.SetGravity(Vector3(0.0f));
  RigidBody& nearBody = Ball(Vector3(2.0f, 0.0f, 0.0f));
  RigidBody& farBody = Ball(Vector3(0.0f, 0.0f, 6.0f));
  RigidBody& outside = Ball(Vector3(-20.0f, 0.0f, 0.0f));
  // Strength 10, centre at the origin, radius 10, no lift. The push falls off linearly with the
  // distance to the ball's centre: 1 - 2/10 = 0.8 for the near ball, 1 - 6/10 = 0.4 for the far
  // one, and nothing at 20.
  for (RigidBody* b : {&nearBody, &farBody, &outside}) b->AddExplosionForce(10.0f, Vector3(0.0f), 10.0f, 0.0f, ForceMode::IMPULSE);
  physics.Simulate(0.02f);
  EXPECT_NEAR(nearBody.Velocity().x, 10.0f * 0.8f, 1e-3f);
  EXPECT_NEAR(farBody.Velocity().z, 10.0f * 0.4f, 1e-3f);
  EXPECT_EQ(outside.Velocity(), Vector3(0.0f));
}

TEST_F(RigidBodyTest, ForceAtAPositionAlsoTurnsAndExplosionsLift) {
  physics.SetGravity(Vector3(0.0f));
  RigidBody& spun = Ball(Vector3(0.0f));
  spun.AddForceAtPosition(Vector3(0.0f, 0.0f, 10.0f), Vector3(1.0f, 0.0f, 0.0f), ForceMode::IMPULSE);
  RigidBody& lifted = Ball(Vector3(20.0f, 0.0f, 0.0f));
  // A lift of 2 treats the blast as coming from 2 below its centre, at (18, -2, 0). The ball is
  // then sqrt(8) = 2.83 away, diagonally up, and gets 10 * (1 - 0.283) = 7.17, split between x and
  // y.
  lifted.AddExplosionForce(10.0f, Vector3(18.0f, 0.0f, 0.0f), 10.0f, 2.0f, ForceMode::VELOCITY_CHANGE);
  RigidBody& asleep = Ball(Vector3(40.0f, 0.0f, 0.0f));
  // Put to sleep before the push: a sleeping body is not moved by the step, so AddForce itself has
  // to wake it.
  asleep.Sleep();
  asleep.AddForce(Vector3(1.0f, 0.0f, 0.0f), ForceMode::VELOCITY_CHANGE);
  physics.Simulate(0.02f);
  // Pushing off centre adds spin but takes nothing from the linear speed.
  EXPECT_NEAR(spun.Velocity().z, 10.0f, 1e-3f);
  // An impulse in +z applied at +x turns the body about -y (r x F).
  EXPECT_LT(spun.AngularVelocity().y, -1.0f);
  EXPECT_GT(lifted.Velocity().x, 0.0f);
  EXPECT_GT(lifted.Velocity().y, 0.0f);
  EXPECT_NEAR(glm::length(lifted.Velocity()), 10.0f * (1.0f - std::sqrt(8.0f) / 10.0f), 1e-3f);
  EXPECT_FALSE(asleep.IsSleeping());
  EXPECT_NEAR(asleep.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsTransformAndIgnoresForces) {
  RigidBody& b = Ball(Vector3(0.0f, 5.0f, 0.0f));
  b.SetIsKinematic(true);
  // Must be dropped, not stored: the fall after the switch to dynamic below would turn into a rise
  // if this impulse came back.
  b.AddForce(Vector3(0.0f, 100.0f, 0.0f), ForceMode::IMPULSE);
  world.StepFrames(30);
  EXPECT_FLOAT_EQ(b.GetTransform().Position().y, 5.0f);
  b.GetTransform().SetPosition(Vector3(3.0f, 5.0f, 0.0f));
  // Two frames last 33 ms, so at least one fixed step of 20 ms falls within them; a single frame
  // might contain none.
  world.StepFrames(2);
  EXPECT_NEAR(b.Position().x, 3.0f, 1e-5f);
  // Switched to dynamic it falls from where it was put.
  b.SetIsKinematic(false);
  world.StepFrames(30);
  EXPECT_LT(b.GetTransform().Position().y, 4.5f);
  // The jump of 3 units made while kinematic must not carry over as sideways speed.
  EXPECT_NEAR(b.GetTransform().Position().x, 3.0f, 1e-4f);
}

TEST_F(RigidBodyTest, MovingKinematicBodyPushesADynamicOne) {
  physics.SetGravity(Vector3(0.0f));
  RigidBody& pusher = Ball(Vector3(0.0f));
  pusher.SetIsKinematic(true);
  RigidBody& ball = Ball(Vector3(1.05f, 0.0f, 0.0f));
  // Each step moves the pusher 0.05, which is 2.5 units a second and 1.5 in total. The radii add
  // up to 1, so the ball must be near 2.5 or beyond at the end.
  for (int i = 0; i < 30; ++i) {
    pusher.GetTransform().Translate(Vector3(0.05f, 0.0f, 0.0f), Space::WORLD);
    physics.Simulate(0.02f);
  }
  EXPECT_GT(ball.GetTransform().Position().x, 2.4f);
  EXPECT_GT(ball.Velocity().x, 1.0f);
}

// Kinematic bodies that overlap colliders or each other (a character's bones, parked for the ragdoll,
// on a floor) make no contact pairs: nothing would respond to them. Dynamic bodies still meet them.
TEST_F(RigidBodyTest, KinematicBodiesPairOnlyWithDynamicOnes) {
  physics.SetGravity(Vector3(0.0f));
  // The top is at y = 0.1, so both balls below reach into the floor as well as into each other.
  // Without the kinematic rule that would make three pairs.
  Box("floor", Vector3(0.0f, -0.4f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
  RigidBody& upper = Ball(Vector3(0.0f, 0.5f, 0.0f));
  RigidBody& lower = Ball(Vector3(0.0f, 0.0f, 0.0f));
  upper.SetIsKinematic(true);
  lower.SetIsKinematic(true);
  // Counts Bullet's broadphase pairs, which come from overlapping bounds and exist before any
  // contact is worked out.
  auto pairs = [&] { return physics.BulletWorld().getPairCache()->getNumOverlappingPairs(); };
  physics.Simulate(0.02f);
  EXPECT_EQ(pairs(), 0);
  RigidBody& ball = Ball(Vector3(0.6f, 0.3f, 0.0f));
  physics.Simulate(0.02f);
  EXPECT_EQ(pairs(), 3);  // the ball with both bones and the floor
  // Switched to dynamic, a bone meets the floor and its neighbour again.
  ball.SetIsKinematic(true);
  lower.SetIsKinematic(false);
  physics.Simulate(0.02f);
  // Now lower is the dynamic one and pairs with the floor, upper and the ball. The ball, kinematic
  // by now, has lost its pairs with upper and the floor.
  EXPECT_EQ(pairs(), 3);
}

TEST_F(RigidBodyTest, AStillKinematicBodySleepsAndWakesWhenMovedToPush) {
  physics.SetGravity(Vector3(0.0f));
  RigidBody& pusher = Ball(Vector3(0.0f));
  pusher.SetIsKinematic(true);
  physics.Simulate(0.02f);
  // One still step is not enough to put it to sleep; the second one does it.
  EXPECT_FALSE(pusher.IsSleeping());
  physics.Simulate(0.02f);
  EXPECT_TRUE(pusher.IsSleeping());
  RigidBody& ball = Ball(Vector3(1.05f, 0.0f, 0.0f));
  for (int i = 0; i < 30; ++i) {
    // Moving the transform is the sole signal here. The sleeping pusher has to notice it and wake,
    // or it would slide into the ball without pushing it.
    pusher.GetTransform().Translate(Vector3(0.05f, 0.0f, 0.0f), Space::WORLD);
    physics.Simulate(0.02f);
    EXPECT_FALSE(pusher.IsSleeping());
  }
  EXPECT_GT(ball.Velocity().x, 1.0f);
  // Stopped, it gives no more push: the ball keeps the speed it had, and the pusher sleeps again.
  physics.Simulate(0.02f);
  physics.Simulate(0.02f);
  EXPECT_TRUE(pusher.IsSleeping());
}

TEST_F(RigidBodyTest, MovingADynamicBodysTransformTeleportsIt) {
  RigidBody& b = Ball(Vector3(0.0f, 5.0f, 0.0f));
  world.StepFrames(10);
  // The body's pose must follow the new transform. If it did not, the step would write the old
  // height, below 5, back over this one.
  b.GetTransform().SetPosition(Vector3(0.0f, 50.0f, 0.0f));
  world.Step();
  EXPECT_GT(b.GetTransform().Position().y, 49.0f);
}

TEST_F(RigidBodyTest, SleepAndWake) {
  RigidBody& b = Ball(Vector3(0.0f, 5.0f, 0.0f));
  b.Sleep();
  EXPECT_TRUE(b.IsSleeping());
  world.StepFrames(10);
  // Asleep in mid-air, the ball is not pulled down by gravity, so its height is unchanged to float
  // precision.
  EXPECT_FLOAT_EQ(b.GetTransform().Position().y, 5.0f);
  b.WakeUp();
  EXPECT_FALSE(b.IsSleeping());
  world.StepFrames(10);
  EXPECT_LT(b.GetTransform().Position().y, 5.0f);
}

TEST_F(RigidBodyTest, JointedPairFallsOnceSwitchedFromKinematicToDynamic) {
  // A two-bone chain like a ragdoll limb: the child bone hangs below its parent.
  SceneObject& upper = Place("upper", Vector3(0.0f, 10.0f, 0.0f));
  upper.AddComponent<CapsuleCollider>();
  RigidBody& upperBody = upper.AddComponent<RigidBody>();
  // The child has a body of its own but also hangs under upper's transform, so moving the parent
  // shifts it too. If that shift were added to its own motion, the anchor check at the end would
  // fail.
  SceneObject& lower = world.CreateObject("lower", upper.GetTransform());
  lower.GetTransform().SetLocalPosition(Vector3(0.0f, -2.0f, 0.0f));
  lower.AddComponent<CapsuleCollider>();
  RigidBody& lowerBody = lower.AddComponent<RigidBody>();
  auto& joint = lower.AddComponent<CharacterJoint>();
  joint.connectedBody = upperBody;
  // In lower's own space: y = 8 + 1 = 9, the same point as upper's (0, -1, 0) at 10 - 1.
  joint.anchor = Vector3(0.0f, 1.0f, 0.0f);
  auto& hinge = upper.AddComponent<HingeJoint>();  // a hinge to nothing would pin it: leave it off
  hinge.SetEnabled(false);
  upperBody.SetIsKinematic(true);
  lowerBody.SetIsKinematic(true);

  world.StepFrames(30);
  EXPECT_FLOAT_EQ(upper.GetTransform().Position().y, 10.0f);
  EXPECT_FLOAT_EQ(lower.GetTransform().Position().y, 8.0f);
  // The constraint has to exist already while both bodies are kinematic, so that it holds from the
  // first dynamic step.
  ASSERT_NE(joint.Constraint(), nullptr);

  upperBody.SetIsKinematic(false);
  lowerBody.SetIsKinematic(false);
  world.StepFrames(30);
  const float upperY = upper.GetTransform().Position().y;
  const float lowerY = lower.GetTransform().Position().y;
  // Half a second of free fall is about 1.2, which takes the bones from 10 and 8 to below 9 and 7.
  EXPECT_LT(upperY, 9.0f);
  EXPECT_LT(lowerY, 7.0f);
  // The joint holds the bones together at the anchor.
  const Vector3 anchorOnLower = lower.GetTransform().TransformPoint(Vector3(0.0f, 1.0f, 0.0f));
  const Vector3 anchorOnUpper = upper.GetTransform().TransformPoint(Vector3(0.0f, -1.0f, 0.0f));
  EXPECT_LT(glm::length(anchorOnLower - anchorOnUpper), 0.05f);
}

TEST_F(RigidBodyTest, HingeToTheWorldHoldsABodyUp) {
  SceneObject& door = Place("door", Vector3(0.0f, 2.0f, 0.0f));
  door.AddComponent<BoxCollider>().SetSize(Vector3(1.0f, 2.0f, 0.1f));
  door.AddComponent<RigidBody>();
  auto& hinge = door.AddComponent<HingeJoint>();
  hinge.axis = Vector3(0.0f, 1.0f, 0.0f);
  // The anchor is the left edge of a door 1 wide. No body is connected, so the hinge holds to the
  // world. Its axis is vertical, so gravity pulls along the axis and the hinge must also stop
  // sliding; unheld, the door would drop almost 5 in this second.
  hinge.anchor = Vector3(-0.5f, 0.0f, 0.0f);
  world.StepFrames(60);
  EXPECT_NEAR(door.GetTransform().Position().y, 2.0f, 0.05f);
}

TEST_F(RigidBodyTest, DestroyingABodyInAJointIsSafe) {
  RigidBody& a = Ball(Vector3(0.0f, 5.0f, 0.0f));
  RigidBody& b = Ball(Vector3(0.0f, 3.0f, 0.0f));
  auto& j = b.GetSceneObject().AddComponent<CharacterJoint>();
  j.connectedBody = a;
  // Gives the joint time to build its constraint, so the destruction below hits a live one.
  world.StepFrames(5);
  world.Destroy(a.GetSceneObject());
  world.StepFrames(5);
  // A constraint that outlived the destroyed body would refer to a body that is gone, so the joint
  // has to drop it. The remaining ball then falls on its own.
  EXPECT_EQ(j.Constraint(), nullptr);
  EXPECT_LT(b.GetTransform().Position().y, 3.0f);
}

TEST_F(RigidBodyTest, BodyAddedAfterItsColliderTakesItOver) {
  SphereCollider& s = Sphere("s", Vector3(0.0f, 5.0f, 0.0f));
  RigidBody& b = s.GetSceneObject().AddComponent<RigidBody>();
  EXPECT_EQ(s.AttachedRigidBody(), &b);
  world.StepFrames(20);
  EXPECT_LT(s.GetTransform().Position().y, 5.0f);
  // Disabling the body hands the collider back: it has no body any more and stays where the fall
  // left it.
  b.SetEnabled(false);
  EXPECT_EQ(s.AttachedRigidBody(), nullptr);
  const float y = s.GetTransform().Position().y;
  world.StepFrames(20);
  EXPECT_FLOAT_EQ(s.GetTransform().Position().y, y);
}

TEST_F(RigidBodyTest, QueriesFindEachColliderOfABody) {
  // One body made of a box on its object and a sphere on a child, held still.
  physics.SetGravity(Vector3(0.0f));
  SceneObject& o = Place("body", Vector3(0.0f, 0.0f, 5.0f));
  BoxCollider& box = o.AddComponent<BoxCollider>();
  SceneObject& child = world.CreateObject("head", o.GetTransform());
  child.GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 3.0f));
  SphereCollider& head = child.AddComponent<SphereCollider>();
  RigidBody& body = o.AddComponent<RigidBody>();
  world.StepFrames(2);
  // The body takes over colliders on its own object and on children, so both shapes belong to one
  // body. The queries below must still name the shape that was hit, not just the body.
  ASSERT_EQ(box.AttachedRigidBody(), &body);
  ASSERT_EQ(head.AttachedRigidBody(), &body);

  std::vector<RayHit> hits;
  ASSERT_EQ(physics.RayCastAll(Vector3(0.0f), Vector3(0.0f, 0.0f, 1.0f), 100.0f, hits), 2);
  EXPECT_EQ(hits[0].GetCollider(), &box);
  EXPECT_EQ(hits[1].GetCollider(), &head);
  EXPECT_NEAR(hits[1].distance, 7.5f, 1e-4f);
  // The head's centre is at 5 + 3 = 8. This sphere reaches down to 7.4, well clear of the box,
  // which ends at 5.5.
  const auto headOnly = physics.OverlapSphere(Vector3(0.0f, 0.0f, 8.0f), 0.6f);
  ASSERT_EQ(headOnly.size(), 1u);
  EXPECT_EQ(headOnly[0], &head);
  const auto boxOnly = physics.OverlapBox(Vector3(0.0f, 0.0f, 5.0f), Vector3(0.2f));
  ASSERT_EQ(boxOnly.size(), 1u);
  EXPECT_EQ(boxOnly[0], &box);
  const auto swept = physics.SphereCast(Vector3(0.0f, 0.0f, 12.0f), 0.25f, Vector3(0.0f, 0.0f, -1.0f));
  ASSERT_TRUE(swept.has_value());
  EXPECT_EQ(swept->GetCollider(), &head);
  // Coming from behind, the sweep meets the head's far side at 8.5 and stops one sweep radius
  // earlier, at 8.75: 12 - 8.75 = 3.25.
  EXPECT_NEAR(swept->distance, 3.25f, 0.02f);
}

TEST_F(RigidBodyTest, CharacterControllerIsStoppedByABody) {
  physics.SetGravity(Vector3(0.0f));
  RigidBody& b = Ball(Vector3(3.0f, 1.0f, 0.0f));
  b.SetIsKinematic(true);
  SceneObject& walker = Place("walker", Vector3(0.0f, 1.0f, 0.0f));
  auto& cc = walker.AddComponent<CharacterController>();
  EXPECT_EQ(cc.Move(Vector3(5.0f, 0.0f, 0.0f)), CollisionFlags::SIDES);
  // The ball's near side is at 2.5, and the controller's own radius takes up the remaining 0.5.
  // The rest of the requested 5 units is cut off.
  EXPECT_NEAR(walker.GetTransform().Position().x, 2.0f, 0.02f);
}

TEST_F(RigidBodyTest, RestsOnAMeshFloor) {
  auto floor = std::make_shared<TriangleList>();
  // Two triangles facing up.
  floor->vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
  floor->indices = {0, 1, 2, 0, 2, 3};
  Mesh("floor", Vector3(0.0f), floor);
  // Falls onto x = z = 0, which lies on the edge shared by the two triangles, so the seam has to
  // hold as well. The drop takes about 0.7 s and the rest is time to settle.
  RigidBody& ball = Ball(Vector3(0.0f, 3.0f, 0.0f));
  Seconds(3.0f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, IgnoredLayersFallThrough) {
  Box("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
  RigidBody& ghost = Ball(Vector3(0.0f, 1.0f, 0.0f));
  ghost.GetSceneObject().SetLayer(8);
  physics.IgnoreLayerCollision(8, 0);
  // Set as (8, 0) and read as (0, 8): the order of the pair does not matter.
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(0, 8));
  Seconds(1.0f);
  // A ball that still collided would rest at 0.5; falling freely for a second takes it far below
  // -1.
  EXPECT_LT(ghost.GetTransform().Position().y, -1.0f);
}

TEST_F(RigidBodyTest, DynamicBodyWithANonConvexMeshIsReportedOnce) {
  LogCapture log;
  SceneObject& o = Place("o", Vector3(0.0f, 5.0f, 0.0f));
  o.AddComponent<MeshCollider>().SetMesh(Cube());
  RigidBody& b = o.AddComponent<RigidBody>();
  b.SetMass(2.0f);
  world.StepFrames(5);
  // Adding the body, setting the mass and five frames each give a chance to report the mesh again,
  // yet one message is expected.
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "non-convex mesh"), 1);
  // The mesh still answers queries where the body is.
  const auto hit = physics.RayCast(o.GetTransform().Position() + Vector3(0.0f, 0.0f, -5.0f), Vector3(0.0f, 0.0f, 1.0f));
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->GetCollider(), o.GetComponent<MeshCollider>());
}

TEST_F(RigidBodyTest, CopiedRagdollIsJointedWithinTheCopy) {
  SceneObject& upper = Place("upper", Vector3(0.0f, 10.0f, 0.0f));
  upper.AddComponent<CapsuleCollider>();
  RigidBody& upperBody = upper.AddComponent<RigidBody>();
  upperBody.SetIsKinematic(true);
  SceneObject& lower = world.CreateObject("lower", upper.GetTransform());
  lower.GetTransform().SetLocalPosition(Vector3(0.0f, -2.0f, 0.0f));
  lower.AddComponent<CapsuleCollider>();
  lower.AddComponent<RigidBody>().SetIsKinematic(true);
  auto& joint = lower.AddComponent<CharacterJoint>();
  joint.connectedBody = upperBody;
  joint.anchor = Vector3(0.0f, 1.0f, 0.0f);

  SceneObject& copy = world.Instantiate(upper);
  // 20 units to the side, so the copy falls without touching the original.
  copy.GetTransform().SetPosition(Vector3(20.0f, 10.0f, 0.0f));
  SceneObject* copyLower = copy.GetTransform().FindChild("lower") ? &copy.GetTransform().FindChild("lower")->GetSceneObject() : nullptr;
  ASSERT_NE(copyLower, nullptr);
  auto* copyJoint = copyLower->GetComponent<CharacterJoint>();
  ASSERT_NE(copyJoint, nullptr);
  // The reference must be redirected to the copied body. Left pointing at the original, it would
  // tie the copy to a kinematic body 20 units away.
  EXPECT_EQ(copyJoint->connectedBody.Get(), copy.GetComponent<RigidBody>());
  EXPECT_FLOAT_EQ(copyJoint->swing1Limit, joint.swing1Limit);
  EXPECT_TRUE(copy.GetComponent<RigidBody>()->IsKinematic());

  // Lets the copied joint settle at its new place while the bones are still kinematic; the next
  // line frees the copy's two bodies and leaves the original's alone.
  world.StepFrames(3);
  for (SceneObject* o : {&copy, copyLower}) o->GetComponent<RigidBody>()->SetIsKinematic(false);
  world.StepFrames(30);
  EXPECT_LT(copy.GetTransform().Position().y, 9.0f);
  EXPECT_FLOAT_EQ(upper.GetTransform().Position().y, 10.0f);  // the original stays put
  const Vector3 a = copyLower->GetTransform().TransformPoint(Vector3(0.0f, 1.0f, 0.0f));
  const Vector3 b = copy.GetTransform().TransformPoint(Vector3(0.0f, -1.0f, 0.0f));
  // Lower's top and upper's bottom are one point at the start, so a small gap after the fall shows
  // that the copied joint is holding.
  EXPECT_LT(glm::length(a - b), 0.05f);
}

}  // namespace
}  // namespace engine::test
