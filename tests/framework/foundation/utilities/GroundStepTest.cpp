#include "framework/foundation/utilities/GroundStep.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"

namespace {

using Daruvex::Utilities::GroundStep;
using engine::CollisionFlags;
using engine::Vector3;

// The physics of one step, scripted: what the move reports and how far it really moves, and
// whether the probe below the new position finds ground.
struct ScriptedStep {
  const char* name;
  CollisionFlags flags;
  Vector3 moved;  // displacement the move really makes
  bool groundWithinProbe;
  bool allowSideCollision;
  bool kept;
  bool probed;  // whether the ground probe is asked at all
};

TEST(GroundStep, ScriptedPhysicsTable) {
  const ScriptedStep cases[] = {
      {"touches ground below", CollisionFlags::BELOW, {1, -0.1f, 0}, false, false, true, false},
      {"side blocked", CollisionFlags::SIDES, {0.2f, 0, 0}, true, false, false, false},
      {"side and ground blocked", CollisionFlags::SIDES | CollisionFlags::BELOW, {0.2f, 0, 0}, true, false, false, false},
      {"side allowed, ground below", CollisionFlags::SIDES | CollisionFlags::BELOW, {0.2f, 0, 0}, false, true, true, false},
      {"side allowed, ground near", CollisionFlags::SIDES, {0.2f, 0, 0}, true, true, true, true},
      {"in the air, ground within 3", CollisionFlags::NONE, {1, -0.15f, 0}, true, false, true, true},
      {"in the air, nothing within 3", CollisionFlags::NONE, {1, -0.15f, 0}, false, false, false, true},
      {"ceiling only, nothing below", CollisionFlags::ABOVE, {1, 0, 0}, false, false, false, true},
  };
  for (const auto& c : cases) {
    engine::World world;
    engine::Transform& t = world.CreateObject("walker").GetTransform();
    const Vector3 start(5, 10, -2);
    t.SetPosition(start);
    const Vector3 velocity(1, 0, 0.5f);
    const float dt = 0.05f;
    Vector3 askedMotion(0.0f);
    Vector3 liftedTo(0.0f);
    bool probed = false;
    Vector3 probedFrom(0.0f);
    const bool kept = GroundStep(
        t, velocity, c.allowSideCollision, dt,
        [&](const Vector3& motion) {
          askedMotion = motion;
          liftedTo = t.Position();
          t.SetPosition(t.Position() + c.moved);
          return c.flags;
        },
        [&](const Vector3& from) {
          probed = true;
          probedFrom = from;
          return c.groundWithinProbe;
        });
    EXPECT_EQ(kept, c.kept) << c.name;
    EXPECT_EQ(probed, c.probed) << c.name;
    // Lifted by up x delta before the move; only gravity is scaled by the delta.
    EXPECT_EQ(liftedTo, start + Vector3(0, dt, 0)) << c.name;
    EXPECT_EQ(askedMotion, Vector3(1, -9.0f * dt, 0.5f)) << c.name;
    const Vector3 end = start + Vector3(0, dt, 0) + c.moved;
    if (probed) {
      EXPECT_EQ(probedFrom, end) << c.name;
    }
    EXPECT_EQ(t.Position(), kept ? end : start) << c.name;
  }
}

}  // namespace
