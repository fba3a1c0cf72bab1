// The motor's forces, stepping, jumps, slides and pushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/framework/motion/MotorFixture.h"

namespace {

using Daruvex::Movement::MovementController;
using engine::Vector3;
using test::ExpectNear;

// Drives the motor through whole frames and compares where it ends with speed times time. Movement
// comes from move input, gravity, slides and named forces, each a velocity blended from one value
// to another over a time. Forces are applied in a pass during a sub-step, and removals are queued
// until the next pass, so several tests step once more before expecting a force to be gone.
// Floating leaves forces as the only cause of movement, while the jump tests need a character that
// already stands, because a jump is refused without ground.
class MovementControllerTest : public test::MotorFixture {
 protected:
  // In empty space with gravity off: only forces move it.
  MovementController& Floating(const Vector3& position = Vector3(0.0f)) {
    MovementController& m = Character(position);
    // Set before the first step, so the position has not changed when a test starts measuring.
    m._gravityEnabled = false;
    return m;
  }
  // A fall that keeps `from` and slows to a stop over a second.
  static void ExpectFallMomentum(const MovementController& m, const Vector3& from) {
    const MovementController::Force* fall = m.GetForce("FallMomentum");
    // A fatal assertion leaves only this helper; the calling test carries on after it.
    ASSERT_NE(fall, nullptr);
    ExpectNear(fall->moveFrom, from, 1e-6f);
    ExpectNear(fall->moveTo, Vector3(0.0f), 1e-6f);
    EXPECT_FLOAT_EQ(fall->moveTime, 1.0f);
  }
};

TEST_F(MovementControllerTest, FrameIsCutIntoSubSteps) {
  const struct {
    float frame;
    std::vector<float> steps;
  } cases[] = {
      {0.035f, {0.01f, 0.01f, 0.01f, 0.005f}},
      {0.01f, {0.01f}},
      {0.1f, std::vector<float>(10, 0.01f)},
      {0.0f, {}},
  };
  MovementController& m = Floating();
  std::vector<float> steps;
  // In empty space the fall callback fires once per sub-step, which makes it a counter, and
  // DeltaTime read inside it is that sub-step's length.
  m.SetOnFall([&] { steps.push_back(m.DeltaTime()); });
  world.Step();
  for (const auto& c : cases) {
    steps.clear();
    world.Step(c.frame);
    // The count must match exactly. Ten times 0.01f falls slightly short of 0.1f, and that sliver
    // must not become an eleventh step.
    ASSERT_EQ(steps.size(), c.steps.size()) << "frame " << c.frame;
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], c.steps[i], 1e-6f) << "frame " << c.frame;
  }
  // A step length that is not positive makes one step of the frame.
  m._maxSimulationTime = 0.0f;
  steps.clear();
  world.Step(0.03f);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_NEAR(steps[0], 0.03f, 1e-6f);
}

TEST_F(MovementControllerTest, ForcesBlendTheirVelocityInTheTargetsAxes) {
  using Setup = std::function<void(MovementController&, int& done)>;
  // The returned callback keeps a reference to the loop's `done`, which outlives it because the
  // motor is destroyed within the same iteration.
  const auto counted = [](int& done) { return [&done](const MovementController::Force&) { ++done; }; };
  const struct {
    const char* name;
    Setup setup;
    int frames;
    Vector3 moved;  // in the target's own axes
    int done;
  } cases[] = {
      {"half way through: the blend at t", [&](MovementController& m, int& done) {
         // After 0.01 of 0.02 s the blend of 1 and 3 is 2, and 2 over 0.01 s moves 0.02.
         m.AddForce("push", Vector3(1.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f), 0.02f, counted(done));
       }, 1, {0.02f, 0.0f, 0.0f}, 0},
      {"at its end: done, no move", [&](MovementController& m, int& done) {
         // The second frame reaches the end time: it calls back and adds no movement, so the total
         // stays at the first frame's 0.02.
         m.AddForce("push", Vector3(1.0f, 0.0f, 0.0f), Vector3(3.0f, 0.0f, 0.0f), 0.02f, counted(done));
       }, 2, {0.02f, 0.0f, 0.0f}, 1},
      {"no time: done at once", [&](MovementController& m, int& done) {
         // Despite a velocity of 5 it never moves the character, and the callback comes once, not
         // in each of the three frames.
         m.AddForce("push", Vector3(5.0f), Vector3(5.0f), 0.0f, counted(done));
       }, 3, {0.0f, 0.0f, 0.0f}, 1},
      {"removed, then added again", [&](MovementController& m, int&) {
         m.AddForce("push", Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 0.0f, 1.0f), 1.0f);
         m.RemoveForce("push");
         // Adding the name again must cancel the queued removal, or the next pass would drop the
         // new force. The new velocity holds: 2 over two frames is 0.04.
         m.AddForce("push", Vector3(0.0f, 0.0f, 2.0f), Vector3(0.0f, 0.0f, 2.0f), 1.0f);
       }, 2, {0.0f, 0.0f, 0.04f}, 0},
      {"removed", [&](MovementController& m, int&) {
         m.AddForce("push", Vector3(0.0f, 0.0f, 1.0f), Vector3(0.0f, 0.0f, 1.0f), 1.0f);
         // The removal is queued, yet it takes effect before the force has moved anything.
         m.RemoveForce("push");
       }, 2, {0.0f, 0.0f, 0.0f}, 0},
      {"added by a callback: acts from the next pass", [&](MovementController& m, int& done) {
         // The callback runs in the middle of a pass. The force it adds must not join that pass,
         // so nothing has moved after one frame.
         m.AddForce("first", Vector3(0.0f), Vector3(0.0f), 0.0f, [&m, &done](const MovementController::Force&) {
           ++done;
           m.AddForce("second", Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), 1.0f);
         });
       }, 1, {0.0f, 0.0f, 0.0f}, 1},
      {"added by a callback, next frame", [&](MovementController& m, int&) {
         // Same setup one frame later: "second" has acted once, 1 x 0.01. This callback does not
         // count, hence the expected 0.
         m.AddForce("first", Vector3(0.0f), Vector3(0.0f), 0.0f, [&m](const MovementController::Force&) {
           m.AddForce("second", Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), 1.0f);
         });
       }, 2, {0.0f, 0.01f, 0.0f}, 0},
      {"renewed by its own callback", [&](MovementController& m, int& done) {
         // The expired force is replaced under its own name from its own callback, so clearing it
         // afterwards must not take the new one along. Frame one renews it; frames two and three
         // move 0.01 each.
         m.AddForce("again", Vector3(0.0f), Vector3(0.0f), 0.0f, [&m, &done](const MovementController::Force&) {
           if (++done == 1) m.AddForce("again", Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f), 1.0f);
         });
       }, 3, {0.02f, 0.0f, 0.0f}, 1},
      {"no name", [&](MovementController& m, int&) { m.AddForce("", Vector3(1.0f), Vector3(1.0f), 1.0f); }, 2,
       {0.0f, 0.0f, 0.0f}, 0},
  };
  for (const auto& c : cases) {
    MovementController& m = Floating(Vector3(5.0f, 5.0f, 5.0f));
    m.SetYaw(90.0f);  // own x is world -z
    // Starts the motor before the forces are added, so that c.frames counts force passes exactly.
    world.Step();
    int done = 0;
    c.setup(m, done);
    world.StepFrames(c.frames);
    // The movement is turned back into the target's axes. A force wrongly applied in world axes
    // would show up on another axis because of the 90 degree yaw.
    ExpectNear(m.GetTransform().InverseTransformDirection(PositionOf(m) - Vector3(5.0f)), c.moved, 1e-5f, c.name);
    EXPECT_EQ(done, c.done) << c.name;
    world.DestroyImmediate(m.GetSceneObject());
  }
}

TEST_F(MovementControllerTest, WrongSphereSetsDisableTheMotor) {
  using Sphere = MovementController::BoundSphere;
  // An empty set reports all three faults, but two feet without a head report only the duplicate.
  // One sphere that is both feet and head is a valid set.
  const struct {
    const char* name;
    std::vector<Sphere> spheres;
    std::vector<std::string> lines;
  } cases[] = {
      {"none",
       {},
       {"[Dolvane] No spheres found, disabling", "[Dolvane] No feet sphere found, disabling",
        "[Dolvane] No head sphere found, disabling"}},
      {"two feet", {{0.4f, 0.4f, true, false}, {0.8f, 0.4f, true, false}},
       {"[Dolvane] More then one feet sphere found, disabling"}},
      {"two heads", {{0.4f, 0.4f, true, true}, {0.8f, 0.4f, false, true}},
       {"[Dolvane] More then one head sphere found, disabling"}},
      {"no head", {{0.4f, 0.4f, true, false}}, {"[Dolvane] No head sphere found, disabling"}},
      {"no feet", {{0.4f, 0.4f, false, true}}, {"[Dolvane] No feet sphere found, disabling"}},
      {"one sphere for both", {{0.4f, 0.4f, true, true}}, {}},
  };
  for (const auto& c : cases) {
    engine::LogCapture log;
    MovementController& m = Floating();
    // Replaced before the first step, because that is when the set is checked.
    m.boundSpheres = c.spheres;
    world.Step();
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) {
      EXPECT_EQ(e.kind, engine::LogKind::ERROR) << c.name;
      lines.push_back(e.text);
    }
    EXPECT_EQ(lines, c.lines) << c.name;
    // Any reported line must go with a disabled motor, and a valid set must leave it enabled.
    EXPECT_EQ(m.Enabled(), c.lines.empty()) << c.name;
    world.DestroyImmediate(m.GetSceneObject());
  }
}

TEST_F(MovementControllerTest, JumpIsRefusedOffTheGroundWhileJumpingOrSliding) {
  Floor();
  MovementController& m = StandingCharacter(Vector3(0.0f));
  int jumps = 0;
  m.SetOnJump([&] { ++jumps; });
  EXPECT_TRUE(m.Jump());
  // No frame has run since the first call, so the character still touches the ground; the jumping
  // flag alone refuses this one.
  EXPECT_FALSE(m.Jump()) << "already jumping";
  world.StepFrames(5);
  EXPECT_FALSE(m.IsTouchingGround());
  EXPECT_FALSE(m.Jump()) << "in the air";
  EXPECT_EQ(jumps, 1);

  MovementController& floating = Floating(Vector3(10.0f, 5.0f, 0.0f));
  world.Step();
  EXPECT_FALSE(floating.Jump()) << "no ground at all";
}

TEST_F(MovementControllerTest, JumpWhileWalkingKeepsAFixedMomentumAndLandsAgain) {
  Floor();
  MovementController& m = StandingCharacter(Vector3(0.0f));
  m.moveSpeed = 9.0f;
  int lands = 0;
  m.SetOnLand([&] { ++lands; });
  // Length 2 and a walking speed of 9 are picked to show up: the momentum must be 4 along the
  // input's direction, neither 8 nor 9. Input is read at the moment of the jump, so it is set
  // first.
  m.moveInput = Vector3(0.0f, 0.0f, 2.0f);
  ASSERT_TRUE(m.Jump());
  const MovementController::Force* momentum = m.GetForce("JumpMomentum");
  ASSERT_NE(momentum, nullptr);
  ExpectNear(momentum->moveFrom, Vector3(0.0f, 0.0f, 4.0f), 1e-6f, "not the walking speed");
  ExpectNear(momentum->moveTo, Vector3(0.0f, 0.0f, 4.0f), 1e-6f);
  EXPECT_FLOAT_EQ(momentum->moveTime, 0.75f);

  float highest = 0.0f;
  int frames = 0;
  while (lands == 0 && frames < 200) {
    world.Step();
    highest = std::max(highest, PositionOf(m).y);
    ++frames;
  }
  EXPECT_EQ(lands, 1);
  EXPECT_FALSE(m.IsJumping());
  EXPECT_TRUE(m.IsTouchingGround());
  EXPECT_NEAR(PositionOf(m).y, 0.0f, 1e-5f);
  // Up at 20 falling to 0 over 0.75 s against a fall of 10: 1.875 at the top, down again at 0.75 s.
  EXPECT_NEAR(highest, 1.875f, 0.1f);
  EXPECT_NEAR(frames, 75, 2);
  // About 75 frames at 4 units per second, roughly 3 units.
  EXPECT_NEAR(PositionOf(m).z, 4.0f * frames * kFrame, 0.05f) << "carried by the momentum";
  // Landing only queues the removals; this frame's force pass carries them out.
  world.Step();
  EXPECT_EQ(m.GetForce("Jump"), nullptr);
  EXPECT_EQ(m.GetForce("JumpMomentum"), nullptr);
  EXPECT_EQ(m.GetForce("FallMomentum"), nullptr);
}

TEST_F(MovementControllerTest, JumpEndingInTheAirTurnsItsMomentumIntoAFall) {
  // A ledge: the jump ends over the floor 3 below.
  Slab("ledge", 0.0f, 0.0f, 0.0f, Vector3(1.0f, 1.0f, 1.0f));
  Floor(-3.0f);
  MovementController& m = StandingCharacter(Vector3(0.0f));
  m.moveInput = Vector3(1.0f, 0.0f, 0.0f);
  ASSERT_TRUE(m.Jump());
  // One frame more than the 0.75 s the jump lasts. At 4 units per second the character passed the
  // ledge's edge at 0.5 long before, so no ground is near when the jump ends.
  world.StepFrames(76);
  EXPECT_FALSE(m.IsJumping());
  EXPECT_FALSE(m.IsTouchingGround());
  ExpectFallMomentum(m, Vector3(4.0f, 0.0f, 0.0f));
  // The 3 units down take about 30 frames at 10 units per second.
  world.StepFrames(100);
  EXPECT_TRUE(m.IsTouchingGround());
  EXPECT_NEAR(PositionOf(m).y, -3.0f, 1e-5f);
}

TEST_F(MovementControllerTest, WalkingOffAnEdgeKeepsTheWalkingSpeed) {
  Slab("ledge", 0.0f, 0.0f, 0.0f, Vector3(1.0f, 1.0f, 1.0f));
  Floor(-5.0f);
  MovementController& m = StandingCharacter(Vector3(0.3f, 0.0f, 0.0f));
  m.moveSpeed = 3.0f;
  int frames = 0;
  while (m.IsTouchingGround() && frames < 50) {
    // The input has length 2 but the expected momentum is 3, the walking speed: only its direction
    // counts. From 0.3 the edge at 0.5 is passed after about 7 frames.
    Walk(m, Vector3(2.0f, 0.0f, 0.0f), 1);
    ++frames;
  }
  ASSERT_FALSE(m.IsTouchingGround());
  ExpectFallMomentum(m, Vector3(3.0f, 0.0f, 0.0f));
  const float x = PositionOf(m).x;
  world.StepFrames(10);  // no more input: the momentum carries it on
  // Ten frames at 3, slowing toward 0 over a second, carry it about 0.28.
  EXPECT_GT(PositionOf(m).x, x + 0.25f);
}

// The limit is exclusive: at exactly 45 degrees the character stays where it is.
TEST_F(MovementControllerTest, SlidesDownGroundSteeperThanTheSlideAngle) {
  const struct {
    float degrees;
    bool slides;
  } cases[] = {{50.0f, true}, {45.0f, false}, {30.0f, false}};
  for (const auto& c : cases) {
    engine::BoxCollider& ramp = Ramp("ramp", Vector3(0.0f), c.degrees, Vector3(20.0f, 1.0f, 4.0f));
    engine::LogCapture log;
    // On the ramp's top face over its middle, a little above it.
    const float top = 0.5f / std::cos(glm::radians(c.degrees));
    // Starts slightly above the face and drops onto it. The two frames below cover the landing, so
    // `start` is taken on the ground.
    MovementController& m = Character(Vector3(0.0f, top + 0.01f, 0.0f));
    m.displayDebugInfo = true;
    world.StepFrames(2);
    ASSERT_TRUE(m.IsTouchingGround()) << c.degrees;
    const Vector3 start = PositionOf(m);
    world.StepFrames(20);
    EXPECT_EQ(m.IsSliding(), c.slides) << c.degrees;
    const float travelled = glm::length(PositionOf(m) - start);
    // For 50 degrees this is 10 x 0.766 x 0.5 x 0.2 = 0.766, where 0.2 is the time of 20 frames.
    // On the gentler slopes any travel beyond the tolerance fails.
    const float expected = c.slides ? 10.0f * std::sin(glm::radians(c.degrees)) * 0.5f * 0.2f : 0.0f;
    EXPECT_NEAR(travelled, expected, 0.01f) << c.degrees;
    if (c.slides) {
      EXPECT_LT(PositionOf(m).y, start.y) << "down the slope";
    }
    EXPECT_EQ(log.Contains("[Dolvane] Sliding Started"), c.slides) << c.degrees;
    world.DestroyImmediate(m.GetSceneObject());
    world.DestroyImmediate(ramp.GetSceneObject());
  }
}

TEST_F(MovementControllerTest, AWallDownTheSlopeKeepsAStandingCharacterFromSliding) {
  engine::BoxCollider& ramp = Ramp("ramp", Vector3(0.0f), 50.0f, Vector3(20.0f, 1.0f, 4.0f));
  const Vector3 feet(0.0f, 0.5f / std::cos(glm::radians(50.0f)), 0.0f);
  const Vector3 n = ramp.GetTransform().Up();
  // The double cross product removes from straight down its part along the normal, which leaves
  // the steepest way down within the face.
  const Vector3 down = glm::normalize(glm::cross(glm::cross(n, Vector3(0.0f, -1.0f, 0.0f)), n));
  // A post whose near side is 0.3 down the slope from the feet.
  Place("post", feet + down * 0.4f).AddComponent<engine::SphereCollider>().SetRadius(0.1f);
  MovementController& m = Character(feet + Vector3(0.0f, 0.01f, 0.0f));
  world.StepFrames(10);
  EXPECT_TRUE(m.IsTouchingGround());
  // The same 50 degrees do slide in the test above, so it is the post that prevents it here.
  EXPECT_FALSE(m.IsSliding());
}

TEST_F(MovementControllerTest, MovingBodiesPushAwayByTheirAngle) {
  // The body sits 2 units in front of the character (world +z); its velocity turned by `angle`
  // from the straight line toward the character.
  const struct {
    const char* name;
    float yaw;    // of the character
    float angle;  // of the body's velocity off the line toward the character
    float push;   // in units per second, away from the body
  } cases[] = {
      {"straight at it", 0.0f, 0.0f, 6.0f},
      {"60 degrees off", 0.0f, 60.0f, 2.0f},
      {"at right angles", 0.0f, 90.0f, 0.0f},
      {"moving away", 0.0f, 150.0f, 0.0f},
      {"character turned round", 180.0f, 0.0f, 6.0f},
      {"character turned aside", 90.0f, 60.0f, 2.0f},
  };
  // The push falls linearly with the angle, not with its cosine: 6 x (1 - 60/90) = 2, where a
  // cosine would give 3. From 90 degrees on there is none. The character's yaw must not change the
  // result.
  for (const auto& c : cases) {
    MovementController& m = Floating(Vector3(0.0f));
    m.SetYaw(c.yaw);
    world.Step();
    engine::SceneObject& ball = Place("ball", Vector3(0.0f, 0.0f, 2.0f));
    auto& collider = ball.AddComponent<engine::SphereCollider>();
    auto& body = ball.AddComponent<engine::RigidBody>();
    body.SetUseGravity(false);
    const float a = glm::radians(c.angle);
    // At angle 0 this is (0, 0, -6), straight from z = 2 to the character at the origin.
    body.SetVelocity(Vector3(std::sin(a), 0.0f, -std::cos(a)) * 6.0f);
    // Called directly, so no trigger is needed and both objects are still exactly where they were
    // placed.
    m.OnTriggerStay(collider);
    // The body's instance id is part of the name, so two bodies push through separate forces.
    const std::string name = "Rigidbody#" + std::to_string(body.GetInstanceID());
    const MovementController::Force* f = m.GetForce(name);
    if (c.push == 0.0f) {
      // No force may be added at all, not even one of zero velocity.
      EXPECT_EQ(f, nullptr) << c.name;
    } else {
      ASSERT_NE(f, nullptr) << c.name;
      EXPECT_FLOAT_EQ(f->moveTime, m._rigidbodyTransferTime);
      ExpectNear(f->moveTo, Vector3(0.0f), 1e-6f, c.name);
      // Applied in the target's axes, it points away from the body in the world.
      ExpectNear(m.GetTransform().TransformDirection(f->moveFrom), Vector3(0.0f, 0.0f, -c.push), 1e-4f, c.name);
      world.Step();
      EXPECT_LT(PositionOf(m).z, 0.0f) << c.name << ": pushed away";
    }
    world.DestroyImmediate(ball);
    world.DestroyImmediate(m.GetSceneObject());
  }
}

TEST_F(MovementControllerTest, ABodyEnteringTheTriggerPushesTheCharacter) {
  Floor();
  MovementController& m = StandingCharacter(Vector3(0.0f));
  auto& trigger = m.GetSceneObject().AddComponent<engine::SphereCollider>();
  trigger.SetCenter(Vector3(0.0f, 0.75f, 0.0f));
  trigger.SetRadius(0.6f);
  trigger.SetIsTrigger(true);
  engine::SceneObject& ball = Place("ball", Vector3(-3.0f, 0.75f, 0.0f));
  ball.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
  auto& body = ball.AddComponent<engine::RigidBody>();
  body.SetUseGravity(false);
  // The trigger and the ball meet when their centres are 0.6 + 0.3 = 0.9 apart, so after 2.1
  // units, about 0.26 s. The 40 frames leave some 13 for the push.
  body.SetVelocity(Vector3(8.0f, 0.0f, 0.0f));
  world.StepFrames(40);
  EXPECT_GT(PositionOf(m).x, 0.3f);
  EXPECT_TRUE(m.IsTouchingGround());
}

TEST_F(MovementControllerTest, ResetKeepsTheJumpAndSlideFlagsAndPendingRemovals) {
  Floor();
  MovementController& m = StandingCharacter(Vector3(0.0f));
  m.AddForce("keep", Vector3(1.0f), Vector3(1.0f), 1.0f);
  // There is no force of this name; the removal is queued all the same, which gives Reset a
  // pending entry to leave alone.
  m.RemoveForce("gone");
  m.moveInput = Vector3(1.0f, 0.0f, 0.0f);
  ASSERT_TRUE(m.Jump());
  m.Reset();
  EXPECT_EQ(m.GetForce("keep"), nullptr);
  // Unlike RemoveForce, Reset drops the forces at once, without waiting for a pass.
  EXPECT_EQ(m.GetForce("Jump"), nullptr);
  EXPECT_EQ(m.CurrentGround(), nullptr);
  EXPECT_EQ(m.moveInput, Vector3(0.0f));
  // The flag outlives the force that drove the jump; it clears only when the ground is found again
  // below.
  EXPECT_TRUE(m.IsJumping());
  const auto& expired = m.ExpiredForces();
  EXPECT_NE(std::find(expired.begin(), expired.end(), "gone"), expired.end());
  // Standing where it was, it finds its ground again (and lands, which ends the jump).
  world.StepFrames(2);
  EXPECT_TRUE(m.IsTouchingGround());
  EXPECT_FALSE(m.IsJumping());
  EXPECT_NEAR(PositionOf(m).y, 0.0f, 1e-5f);
}

}  // namespace
