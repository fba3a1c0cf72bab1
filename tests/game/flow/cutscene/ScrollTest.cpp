// The scrolling backdrop: x moves at `speed` and wraps into [_min, _max); a range of no width
// is reported once and leaves the piece where it stands.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/flow/cutscene/Scroll.h"

namespace {

// Runs Scroll in a real World with a chosen frame delta and reads the result from the object's
// transform. A new world per row keeps position and time from carrying over, and a single Step
// applies one move and one wrap. The test after it steps an empty range several times and judges
// by both the transform and the captured log.
TEST(ScrollTest, MovesAlongXAndWrapsIntoItsRange) {
  struct Case {
    const char* name;
    float x, dt, speed, min, max;
    float expected;
  };
  // First row: 499.5 + 100 * 0.01 = 500.5, half a unit past the end, so the piece comes in at -500
  // + 0.5 = -499.5. Last row: 2600 lies more than one width out, and 2600 - 2 * 1000 = 600, so
  // taking off the width once is not enough.
  const Case cases[] = {
      {"past the end wraps to the start", 499.5f, 0.01f, 100.0f, -500.0f, 500.0f, -499.5f},
      {"inside the range moves on", 10.0f, 0.25f, 100.0f, -500.0f, 500.0f, 35.0f},
      {"exactly at the end is the start", 500.0f, 0.0f, 100.0f, -500.0f, 500.0f, -500.0f},
      {"a negative speed wraps to the end", -499.5f, 0.01f, -100.0f, -500.0f, 500.0f, 499.5f},
      {"far outside comes back in", 2600.0f, 0.0f, 100.0f, 0.0f, 1000.0f, 600.0f},
  };
  for (const Case& c : cases) {
    engine::World world;
    world.SetFrameDelta(c.dt);
    engine::SceneObject& piece = world.CreateObject("Piece");
    piece.GetTransform().SetPosition(engine::Vector3(c.x, 2.0f, -3.0f));
    Scroll& scroll = piece.AddComponent<Scroll>();
    scroll.speed = c.speed;
    scroll._min = c.min;
    scroll._max = c.max;
    world.Step();
    const engine::Vector3 p = piece.GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, c.expected) << c.name;
    EXPECT_FLOAT_EQ(p.y, 2.0f) << c.name;
    EXPECT_FLOAT_EQ(p.z, -3.0f) << c.name;
  }
}

TEST(ScrollTest, ARangeOfNoWidthIsReportedOnceAndThePieceStandsStill) {
  engine::World world;
  world.SetFrameDelta(0.1f);
  engine::SceneObject& piece = world.CreateObject("Road");
  piece.GetTransform().SetPosition(engine::Vector3(7.0f, 0.0f, 0.0f));
  Scroll& scroll = piece.AddComponent<Scroll>();
  scroll._min = 100.0f;
  scroll._max = 100.0f;
  engine::LogCapture log;
  // Three frames, since a report made per frame would give a count of 3.
  for (int i = 0; i < 3; ++i) world.Step();
  EXPECT_FLOAT_EQ(piece.GetTransform().Position().x, 7.0f);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "Scroll on 'Road': _max (100.000000) must lie above _min"), 1);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
}

}  // namespace
