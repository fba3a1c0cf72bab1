// The spinner turns about an axis of its own, by the scaled frame time times its speed.
#include "framework/motion/Spin.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace Daruvex::Movement::test {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(SpinTest, EachFrameTurnsItAboutItsOwnAxisByScaledTimeTimesSpeed) {
  struct Case {
    const char* name;
    Vector3 axis;
    float speed;
    float timeScale;
    int frames;
    float expectedDegrees;
  };
  const Case cases[] = {
      {"one frame about its own up", {0.0f, 1.0f, 0.0f}, 90.0f, 1.0f, 1, 1.5f},
      {"a second about its own forward", {0.0f, 0.0f, 1.0f}, 10.0f, 1.0f, 60, 10.0f},
      {"half time turns half as far", {0.0f, 1.0f, 0.0f}, 90.0f, 0.5f, 20, 15.0f},
      {"paused time does not turn", {1.0f, 0.0f, 0.0f}, 90.0f, 0.0f, 10, 0.0f},
      {"a negative speed turns the other way", {0.0f, 1.0f, 0.0f}, -60.0f, 1.0f, 30, -30.0f},
  };
  for (const Case& c : cases) {
    engine::World world;
    world.SetFrameDelta(1.0f / 60.0f);
    world.GetClock().SetTimeScale(c.timeScale);
    engine::SceneObject& o = world.CreateObject("Fan");
    // Tilted first, so that its own axis is not the world's.
    const Quaternion tilt = engine::AngleAxis(90.0f, Vector3(1.0f, 0.0f, 0.0f));
    o.GetTransform().SetRotation(tilt);
    Spin& spin = o.AddComponent<Spin>();
    spin.axis = c.axis;
    spin._speed = c.speed;
    world.StepFrames(c.frames);

    const Quaternion expected = tilt * engine::AngleAxis(c.expectedDegrees, c.axis);
    EXPECT_LT(engine::Angle(o.GetTransform().Rotation(), expected), 0.05f) << c.name;
  }
}

}  // namespace
}  // namespace Daruvex::Movement::test
