/*
 * Tests tween playback by stepping a world frame by frame and comparing the tweened value with
 * numbers worked out from duration, ease and loop settings. Most tests share a fixture whose world
 * steps 0.125 s, so eight frames make one second; they start a tween, step the world and read what
 * the tween's setter wrote. The tween calls take no world as argument, and each test has its world
 * alive before it makes a tween. Two tests leave the fixture aside, one for a quarter-second frame
 * and one for two worlds in turn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopMode;
using engine::Tweens;
using engine::Vector3;

class Tweening : public ::testing::Test {
 protected:
  // An eighth of a second is exact in binary, so frame times add up without rounding.
  Tweening() { world.SetFrameDelta(0.125f); }

  // The getter and setter capture the fixture, so value is both where the start is read from and
  // where every result lands. Options are chained onto the returned handle; a test that sets no
  // ease gets OUT_QUAD.
  engine::TweenHandle FloatTween(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
  }

  engine::World world;
  float value = 0.0f;
};

TEST_F(Tweening, RunsFromTheStartValueToTheEndOverItsDurationAndThenDies) {
  auto h = FloatTween(2.0f, 1.0f).SetEase(Ease::LINEAR);
  world.StepFrames(4);
  // Four frames are 0.5 s of 1 s, so a linear run to 2 stands at 1.
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_TRUE(h.IsPlaying());
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_FALSE(h.IsActive());
  // Steps past the end show that the finished tween has stopped and leaves value alone.
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(Tweening, TheDefaultEaseIsOutQuad) {
  FloatTween(1.0f, 1.0f);
  world.StepFrames(4);
  // OUT_QUAD is 1 - (1 - t)², which gives 0.75 at t = 0.5, where a linear tween would show 0.5.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(Tweening, YoyoLoopAfterOneAndAHalfPeriodsIsHalfwayBack) {
  int steps = 0;
  // A loop count of -1 never runs out, so the handle is still active at the end. The step callback
  // fires at each turn, at 1 s and at 2 s, not once per round trip.
  auto h = FloatTween(1.0f, 1.0f).SetEase(Ease::LINEAR).SetLoops(-1, LoopMode::YOYO).OnStepComplete([&] { ++steps; });
  world.StepFrames(12);  // 1.5 s
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(steps, 1);
  world.StepFrames(2);  // 1.75 s: still going back
  EXPECT_FLOAT_EQ(value, 0.25f);
  world.StepFrames(6);  // 2.5 s: on the way up again
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(h.IsActive());
}

TEST_F(Tweening, YoyoPlaysTheEaseBackwards) {
  // Two yoyo loops are one way up and one way back, 2 s in all. If the way back were eased as a
  // run of its own it would read 1 - 0.75 = 0.25 at 1.5 s instead of 0.75.
  FloatTween(1.0f, 1.0f).SetLoops(2, LoopMode::YOYO);  // OUT_QUAD
  world.StepFrames(12);
  EXPECT_FLOAT_EQ(value, 0.75f);  // the eased value at position 0.5, met on the way back
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(Tweening, RestartLoopsBeginAgainFromTheStartValue) {
  int steps = 0;
  int completions = 0;
  FloatTween(1.0f, 0.5f).SetEase(Ease::LINEAR).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    ++completions;
  });
  world.StepFrames(5);  // 0.625 s: 0.125 into the second loop
  // The second loop is 0.125 of 0.5 s old, a quarter of the way from 0 again.
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(steps, 1);
  // This goes well past the 1.5 s of three loops. The end of the last loop counts as a step as
  // well as the completion, hence 3 steps and 1 completion.
  world.StepFrames(20);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, DelayHoldsTheValueAndTheStartIsReadWhenTheTweenBegins) {
  value = 4.0f;
  bool started = false;
  FloatTween(0.0f, 0.5f).SetEase(Ease::LINEAR).SetDelay(0.25f).OnStart([&] { started = true; });
  world.Step();
  EXPECT_FALSE(started);
  // Changing value during the delay tells the two possible starts apart: from 2, one frame later
  // (0.125 of 0.5 s) gives 1.5, while a start read at creation would give 3.
  value = 2.0f;
  world.Step();  // the delay ends exactly now
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(value, 2.0f);
  world.Step();
  EXPECT_FLOAT_EQ(value, 1.5f);
}

TEST_F(Tweening, FromTweenSetsTheStartAtOnceAndRunsBackToThePresentValue) {
  auto& t = world.CreateObject("stamp").GetTransform();
  t.SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
  // From() swaps the roles: the given scale becomes the start and the present one the end. The
  // start is written during this call, so it can be checked before any frame has run.
  Tweens::Scale(t, Vector3(3.0f, 3.0f, 1.0f), 1.0f).SetEase(Ease::LINEAR).From();
  EXPECT_EQ(t.LocalScale(), Vector3(3.0f, 3.0f, 1.0f));
  world.StepFrames(4);
  EXPECT_EQ(t.LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
  world.StepFrames(4);
  EXPECT_EQ(t.LocalScale(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(Tweening, RelativeEndAddsToTheStart) {
  value = 10.0f;
  // With SetRelative the -500 is an offset, so the end is 10 - 500 = -490.
  FloatTween(-500.0f, 0.5f).SetRelative().SetEase(Ease::LINEAR);
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(value, -490.0f);
}

TEST_F(Tweening, UnscaledTweenRunsWhileTheTimeScaleIsZeroAndAScaledOneWaits) {
  float scaled = 0.0f;
  Tweens::To([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 0.5f).SetEase(Ease::LINEAR);
  FloatTween(1.0f, 0.5f).SetEase(Ease::LINEAR).SetUnscaledTime();
  // Both tweens exist before the clock is stopped, and they differ only in SetUnscaledTime. Two
  // frames still bring the unscaled one 0.25 of 0.5 s forward.
  world.GetClock().SetTimeScale(0.0f);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
}

TEST_F(Tweening, DestroyingTheTargetEndsTheTweenQuietly) {
  engine::LogCapture log;
  auto& obj = world.CreateObject("mover");
  bool completed = false;
  bool killed = false;
  auto h = Tweens::Move(obj.GetTransform(), Vector3(10.0f, 0.0f, 0.0f), 1.0f)
               .OnComplete([&] { completed = true; })
               .OnKill([&] { killed = true; });
  world.StepFrames(2);
  // A quarter of the run is done here. The ten frames that follow pass the planned end, so a tween
  // that was still alive would complete or touch the destroyed transform.
  world.Destroy(obj);
  world.StepFrames(10);
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_FALSE(killed);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(engine::TweenSystem::Of(world).ActiveCount(), 0);
}

TEST_F(Tweening, KillWithoutCompletingStopsWhereItIsAndCompletingJumpsToTheEnd) {
  int completions = 0;
  auto a = FloatTween(1.0f, 1.0f).SetEase(Ease::LINEAR).OnComplete([&] { ++completions; });
  world.StepFrames(2);
  a.Kill();
  world.StepFrames(10);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(completions, 0);

  // This tween starts from the 0.25 that the killed one left behind. Kill(true) writes the end and
  // runs OnComplete inside the call, before any further frame.
  auto b = FloatTween(3.0f, 1.0f).OnComplete([&] { ++completions; });
  world.StepFrames(1);
  b.Kill(true);
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(b.IsActive());
  world.StepFrames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, KillByTargetEndsOnlyThatTargetsTweens) {
  auto& a = world.CreateObject("a").GetTransform();
  auto& b = world.CreateObject("b").GetTransform();
  auto ha = Tweens::LocalMove(a, Vector3(1.0f, 0.0f, 0.0f), 1.0f);
  auto hb = Tweens::LocalMove(b, Vector3(1.0f, 0.0f, 0.0f), 1.0f);
  // The result is the number of tweens ended. No frame has run yet, so a stays at zero, while the
  // eight frames below take b to its end.
  EXPECT_EQ(Tweens::Kill(a), 1);
  world.StepFrames(8);
  EXPECT_FALSE(ha.IsActive());
  EXPECT_EQ(a.LocalPosition(), Vector3(0.0f));
  EXPECT_EQ(b.LocalPosition(), Vector3(1.0f, 0.0f, 0.0f));
  EXPECT_FALSE(hb.IsActive());  // completed
}

// A tween started inside a frame shows its start that frame and advances from the next one.
class StartsTween : public engine::Component {
 public:
  void OnFrame() override {
    // OnFrame runs every frame, so without this guard each frame would start another tween on the
    // same transform.
    if (done) return;
    done = true;
    engine::Tweens::LocalMove(GetTransform(), Vector3(8.0f, 0.0f, 0.0f), 1.0f).SetEase(engine::Ease::LINEAR);
  }
  bool done = false;
};

TEST_F(Tweening, ATweenMadeDuringAFrameBeginsWithTheNextFrame) {
  auto& obj = world.CreateObject("host");
  obj.GetTransform().SetLocalPosition(Vector3(0.0f));
  obj.AddComponent<StartsTween>();
  world.Step();
  EXPECT_FLOAT_EQ(obj.GetTransform().LocalPosition().x, 0.0f);
  world.Step();
  EXPECT_FLOAT_EQ(obj.GetTransform().LocalPosition().x, 1.0f);
}

// Scene-load completions run inside another system's stage; the first tween of a world may be
// made there, which adds the tween system while the frame walks its systems.
class StartsTweenInItsStage : public engine::WorldSystem {
 public:
  explicit StartsTweenInItsStage(float& v) : value(v) {}
  uint32_t Stages() const override { return engine::StageBit(engine::FrameStage::AFTER_FRAME); }
  void RunStage(engine::FrameStage, engine::World&) override {
    if (done) return;
    done = true;
    for (int i = 0; i < 8; ++i) {  // enough systems to move the world's list in memory
      Tweens::To([this] { return value; }, [this](const float& x) { value = x; }, 4.0f, 1.0f).SetEase(Ease::LINEAR);
    }
  }
  float& value;
  bool done = false;
};

TEST(TweenSystemCreation, AFirstTweenMadeInsideAnotherSystemsStageRunsFromTheNextFrame) {
  engine::World world;
  world.SetFrameDelta(0.25f);
  float v = 0.0f;
  world.AddSystem<StartsTweenInItsStage>(v);
  world.Step();
  EXPECT_FLOAT_EQ(v, 0.0f);
  // The test never adds this system itself; it is there because the first tween was made inside
  // the stage.
  ASSERT_NE(world.GetSystem<engine::TweenSystem>(), nullptr);
  world.Step();
  // One frame is 0.25 s of 1 s on the way to 4.
  EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(Tweening, RotationTakesTheShortestWay) {
  auto& t = world.CreateObject("turner").GetTransform();
  t.SetLocalEulerAngles(Vector3(0.0f, 350.0f, 0.0f));
  Tweens::LocalRotate(t, Vector3(0.0f, 10.0f, 0.0f), 1.0f).SetEase(Ease::LINEAR);
  world.StepFrames(4);
  const float y = t.LocalEulerAngles().y;
  // The short way from 350 to 10 is 20 degrees through 360, with its middle at 0; the long way
  // would be at 180. A result just under 360 is folded to a small negative number, such as
  // 359.9999 to -0.0001, so the comparison with 0 holds on both sides.
  EXPECT_NEAR(y < 180.0f ? y : y - 360.0f, 0.0f, 1e-3f);
}

TEST_F(Tweening, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
  engine::LogCapture log;
  // The tween ends on the second frame, after writing 1, and the third frame shows that the world
  // still steps after the throw.
  FloatTween(1.0f, 0.25f).OnComplete([] { throw std::runtime_error("boom"); });
  EXPECT_NO_THROW(world.StepFrames(3));
  EXPECT_EQ(log.CountContaining(engine::LogKind::EXCEPTION, "boom"), 1);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST(TweenHandles, AHandleOfAnEarlierWorldReadsDead) {
  // Declared outside the block so that it outlives its world. Neither tween is ever stepped, so
  // old can read dead only because its world is gone. Each is the first tween of its world, so a
  // handle that knew just a position in a list would match the fresh tween and kill it.
  engine::TweenHandle old;
  {
    engine::World first;
    float v = 0.0f;
    old = Tweens::To([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 5.0f);
    EXPECT_TRUE(old.IsActive());
  }
  engine::World second;
  float w = 0.0f;
  auto fresh = Tweens::To([&] { return w; }, [&](const float& x) { w = x; }, 1.0f, 5.0f);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
