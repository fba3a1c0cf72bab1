/*
 * Feeds scripted touches into a world and checks the drag and zoom axes that FingerTouch derives
 * from them. A fake input backend plays one list of touch events per frame; Play builds a fresh
 * world around it, steps through the frames and returns the axes after the last one. One moving
 * finger drives x and y, and two fingers drive only the zoom, by how much their distance changed
 * since the previous frame. Results stay between -1 and 1.
 */
#include "framework/foundation/deviceinput/FingerTouch.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace {

using Daruvex::DeviceInput::FingerTouch;
using engine::TouchPhase;
using engine::Vector2;

// A frame's touch events: (finger, phase, position).
struct TouchEvent {
  int finger;
  TouchPhase phase;
  Vector2 position;
};
using Frame = std::vector<TouchEvent>;

// Plays one list of touch events per frame.
class FrameTouches final : public engine::InputBackend {
 public:
  std::vector<Frame> frames;
  void Update(engine::InputState& state, engine::World&) override {
    // Once the script has run out, or when a frame's list is empty, no touch is set; a finger
    // already down then counts as resting.
    if (next_ >= frames.size()) return;
    for (const TouchEvent& e : frames[next_]) state.SetTouch(e.finger, e.phase, e.position);
    ++next_;
  }

 private:
  std::size_t next_ = 0;
};

struct Axes {
  float x, y, zoom;
};

// Plays the frames in a world of their own (no touches, no stored distance before them) and
// returns the axes after the last.
Axes Play(std::vector<Frame> frames) {
  engine::World world;
  auto backend = std::make_unique<FrameTouches>();
  // Taken before the move below, which leaves frames unusable.
  const std::size_t count = frames.size();
  backend->frames = std::move(frames);
  world.AddSystem<engine::InputSystem>(std::move(backend));
  // Fetched before the first step, so the service exists in time to see the opening frame.
  FingerTouch& touch = *FingerTouch::Instance();
  for (std::size_t i = 0; i < count; ++i) world.Step();
  return Axes{touch.GetAxisX(), touch.GetAxisY(), touch.GetAxisZoom()};
}

constexpr TouchPhase B = TouchPhase::BEGAN;
constexpr TouchPhase M = TouchPhase::MOVED;
constexpr TouchPhase E = TouchPhase::ENDED;

TEST(FingerTouchTest, AxesFollowOneFingerDragsAndTwoFingerPinches) {
  struct Case {
    const char* name;
    std::vector<Frame> frames;
    Axes expected;
  };
  // A drag of 100 px equals 1.0, so 50 px right and 30 down give 0.5 and 0.3, while 250 px would
  // be 2.5 and is cut to 1. Zoom is the change divided by the previous distance: 200 to 220 gives
  // 20/200 = 0.1, 200 to 150 gives -0.25, and 100 to 400 would be 3 and is cut to 1. Where the
  // previous distance is 0, there is nothing to divide by and zoom stays 0.
  const Vector2 o(400.0f, 300.0f);
  const std::vector<Case> cases{
      {"one finger 250 px right is clamped", {{{0, B, o}}, {{0, M, o + Vector2(250, 0)}}}, {1.0f, 0.0f, 0.0f}},
      {"one finger 50 px right, 30 down", {{{0, B, o}}, {{0, M, o + Vector2(50, 30)}}}, {0.5f, 0.3f, 0.0f}},
      {"one finger 300 px left", {{{0, B, o}}, {{0, M, o + Vector2(-300, 0)}}}, {-1.0f, 0.0f, 0.0f}},
      {"a finger that rests", {{{0, B, o}}, {{0, M, o + Vector2(50, 0)}}, {}}, {0.0f, 0.0f, 0.0f}},
      {"two fingers moving give no drag",
       {{{0, B, o}, {1, B, o + Vector2(200, 0)}}, {{0, M, o + Vector2(60, 0)}, {1, M, o + Vector2(260, 0)}}},
       {0.0f, 0.0f, 0.0f}},
      {"pinch apart from 200 to 220", {{{0, B, o}, {1, B, o + Vector2(200, 0)}}, {{1, M, o + Vector2(220, 0)}}},
       {0.0f, 0.0f, 0.1f}},
      {"pinch together from 200 to 150", {{{0, B, o}, {1, B, o + Vector2(200, 0)}}, {{1, M, o + Vector2(150, 0)}}},
       {0.0f, 0.0f, -0.25f}},
      {"pinch apart from 100 to 400 is clamped",
       {{{0, B, o}, {1, B, o + Vector2(100, 0)}}, {{1, M, o + Vector2(400, 0)}}},
       {0.0f, 0.0f, 1.0f}},
      {"the frame the second finger lands", {{{0, B, o}}, {{1, B, o + Vector2(200, 0)}}}, {0.0f, 0.0f, 0.0f}},
      {"lifting one finger",
       {{{0, B, o}, {1, B, o + Vector2(200, 0)}}, {{1, M, o + Vector2(220, 0)}}, {{1, E, o + Vector2(220, 0)}}, {}},
       {0.0f, 0.0f, 0.0f}},
      {"two fingers landing on one spot, then parting",
       {{{0, B, o}, {1, B, o}}, {{1, M, o + Vector2(50, 0)}}},
       {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    // Each row plays in a world of its own, so no finger or stored distance carries over from the
    // row before.
    const Axes axes = Play(c.frames);
    EXPECT_NEAR(axes.x, c.expected.x, 1e-6f) << c.name;
    EXPECT_NEAR(axes.y, c.expected.y, 1e-6f) << c.name;
    EXPECT_NEAR(axes.zoom, c.expected.zoom, 1e-6f) << c.name;
  }
}

TEST(FingerTouchTest, APinchMeasuresFromTheLastTwoFingerFrameAcrossAOneFingerGap) {
  const Vector2 o(100.0f, 100.0f);
  // 200 apart, one finger lifts (the distance stays stored), lands again 300 apart: that frame
  // is a landing (0); the next move to 330 is measured from 300.
  const Axes after = Play({{{0, B, o}, {1, B, o + Vector2(200, 0)}},
                           {{1, E, o + Vector2(200, 0)}},
                           {},
                           {{2, B, o + Vector2(300, 0)}},
                           {{2, M, o + Vector2(330, 0)}}});
  // The last move is 30/300 = 0.1. Had the landing frame not stored its 300, the result would be
  // 130/200 = 0.65, measured from before the gap.
  EXPECT_NEAR(after.zoom, 0.1f, 1e-6f);
}

TEST(FingerTouchTest, WithoutInputEveryAxisIsZero) {
  // This world has no input system at all. The service must still be created, run its frames and
  // report exact zeros.
  engine::World bare;
  FingerTouch& service = *FingerTouch::Instance();
  bare.StepFrames(2);
  EXPECT_EQ(service.GetAxisX(), 0.0f);
  EXPECT_EQ(service.GetAxisY(), 0.0f);
  EXPECT_EQ(service.GetAxisZoom(), 0.0f);
}

}  // namespace
