// The bobbing mover: its goal is the base (a position, or an object as it moves) plus the
// normalised axis times sin(game time) times the range, and it follows the goal by a smooth
// step of frame time times speed, never past it.
#include "framework/motion/Floating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/VectorMath.h"
#include "tests/framework/motion/VectorNear.h"

namespace Daruvex::Movement::test {
namespace {

using engine::Vector3;

using ::test::ExpectNear;

// Walks its object along +x; created before the mover, so the mover sees this frame's place.
class Walker : public engine::Component {
 public:
  void OnFrame() override {
    GetTransform().SetPosition(GetTransform().Position() + Vector3(3.0f, 0.0f, 0.0f) * engine::Time::DeltaTime());
  }
};

class FloatingTest : public ::testing::Test {
 protected:
  FloatingTest() { world.SetFrameDelta(1.0f / 60.0f); }
  Floating& Buoy(float speed, float range = 0.0f, const Vector3& axis = Vector3(0.0f, 1.0f, 0.0f)) {
    engine::SceneObject& o = world.CreateObject("Buoy");
    o.GetTransform().SetPosition(start);
    Floating& f = o.AddComponent<Floating>();
    f._speed = speed;
    f._floatRange = range;
    f._axis = axis;
    return f;
  }
  static Vector3 At(const Floating& f) { return f.GetTransform().Position(); }
  float Sin() const { return std::sin(world.GetClock().Time()); }

  engine::World world;
  const Vector3 start{1.0f, 2.0f, 3.0f};
};

TEST_F(FloatingTest, ItsBaseIsWhereItStoodBeforeItsFirstFrame) {
  Floating& f = Buoy(1.0f);
  f.basePos = Vector3(50.0f, 0.0f, 0.0f);
  world.Step();
  ExpectNear(f.basePos, start, 0.0f, "base");
  ExpectNear(At(f), start, 1e-6f, "no range, no move");
}

// frame time x speed at 60 frames a second: 1 at 60; 2 at 120, where the smooth step alone
// would stop the object dead; 10 at 600.
class FloatingFollowTest : public FloatingTest, public ::testing::WithParamInterface<float> {};

TEST_P(FloatingFollowTest, AFastFollowRidesTheGoalEveryFrame) {
  Floating& f = Buoy(GetParam(), 2.0f, Vector3(0.0f, 3.0f, 4.0f));  // normalised: (0, 0.6, 0.8)
  for (int frame = 0; frame < 90; ++frame) {
    world.Step();
    ExpectNear(At(f), start + Vector3(0.0f, 0.6f, 0.8f) * (Sin() * 2.0f), 1e-4f, "on the goal");
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, FloatingFollowTest, ::testing::Values(60.0f, 120.0f, 600.0f));

TEST_F(FloatingTest, InSlowMotionItBobsOnScaledGameTime) {
  world.GetClock().SetTimeScale(0.25f);
  Floating& f = Buoy(600.0f, 1.5f);  // still the whole way each quartered frame
  for (int frame = 0; frame < 240; ++frame) world.Step();
  EXPECT_NEAR(world.GetClock().Time(), 1.0f, 1e-4f);
  ExpectNear(At(f), start + Vector3(0.0f, std::sin(1.0f) * 1.5f, 0.0f), 1e-4f, "a second of game time");
}

TEST_F(FloatingTest, ItGlidesToAMovedBaseWithoutPassingIt) {
  // No range: only the glide, as after a dodge moves the base. 0.3 of the frame's smooth step
  // takes about a fifth of the way each frame.
  Floating& f = Buoy(18.0f);
  world.Step();
  const Vector3 base(11.0f, 2.0f, 3.0f);
  f.basePos = base;
  float before = engine::Distance(At(f), base);
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    const float now = engine::Distance(At(f), base);
    ASSERT_LT(now, before) << "frame " << frame;
    ASSERT_LE(At(f).x, base.x) << "frame " << frame;
    before = now;
  }
  ExpectNear(At(f), base, 1e-4f, "arrived");
}

TEST_F(FloatingTest, ABaseObjectCentresTheBobWhereverItWalks) {
  engine::SceneObject& boat = world.CreateObject("Boat");
  boat.AddComponent<Walker>();
  Floating& f = Buoy(60.0f, 0.5f);
  f.baseObj = &boat.GetTransform();
  world.StepFrames(120);
  const Vector3 centre = boat.GetTransform().Position();
  EXPECT_NEAR(centre.x, 6.0f, 1e-3f);
  ExpectNear(At(f), centre + Vector3(0.0f, Sin() * 0.5f, 0.0f), 1e-4f, "on the walking boat");

  // With a base object its own base was left alone; without one it bobs there again.
  ExpectNear(f.basePos, Vector3(0.0f, 0.0f, 0.0f), 0.0f, "base untouched");
  f.baseObj = {};
  f.basePos = Vector3(-4.0f, 0.0f, 0.0f);
  world.Step();
  ExpectNear(At(f), Vector3(-4.0f, Sin() * 0.5f, 0.0f), 1e-4f, "back on its own base");
}

}  // namespace
}  // namespace Daruvex::Movement::test
