/*
 * Builds timelines with Tweens::Sequence and steps a World on 1/8 s frames to check values,
 * callbacks and completion. A sequence starts without a play call, and its first frame already
 * advances it, so n frames reach n * 0.125 s. Steps are laid out by Append, Join and Insert; once
 * added, a tween is driven by its sequence and no longer by its own handle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopMode;
using engine::Tweens;
using engine::Vector3;

class Sequences : public ::testing::Test {
 protected:
  Sequences() { world.SetFrameDelta(0.125f); }

  // Reads and writes v by reference, so v must outlive the tween. With linear easing, the value
  // can be read off the elapsed time: half the duration gives half the way.
  engine::TweenHandle Linear(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](const float& x) { v = x; }, end, duration).SetEase(Ease::LINEAR);
  }

  engine::World world;
  float x = 0.0f;
  float alpha = 0.0f;
  int completions = 0;
};

TEST_F(Sequences, AppendJoinAndIntervalCompleteOnceAtTheEndOfTheTimeline) {
  auto seq = Tweens::Sequence();
  // Join starts alpha together with x, so it adds no length: 0.5 for x and 0.25 for the interval
  // make 0.75.
  seq.Append(Linear(x, 1.0f, 0.5f)).Join(Linear(alpha, 1.0f, 0.25f)).AppendInterval(0.25f);
  seq.OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);  // the joined tween ran alongside and is done
  world.StepFrames(3);           // 0.625 s: in the interval
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(completions, 0);
  world.Step();  // 0.75 s
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(seq.IsActive());
  world.StepFrames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Sequences, KilledWithoutCompletingNeverFiresItsCompletion) {
  auto seq = Tweens::Sequence();
  seq.Append(Linear(x, 1.0f, 0.5f)).AppendInterval(0.5f).OnComplete([&] { ++completions; });
  world.StepFrames(2);
  seq.Kill();
  world.StepFrames(20);
  EXPECT_EQ(completions, 0);
  // A plain kill leaves the value where the last frame put it, 0.25 s into 0.5 s.
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, KilledWithCompletingJumpsToTheEndAndFiresOnce) {
  bool inserted = false;
  auto seq = Tweens::Sequence();
  seq.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(alpha, 1.0f, 0.5f)).InsertCallback(0.75f, [&] { inserted = true; });
  seq.OnComplete([&] { ++completions; });
  world.Step();
  // Only 0.125 s have run. The jump must finish both tweens and pass the callback at 0.75 on the
  // way.
  seq.Kill(true);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  EXPECT_TRUE(inserted);
  EXPECT_EQ(completions, 1);
  world.StepFrames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Sequences, StepsOnOneValueEachStartFromWhereThePreviousEnded) {
  // A warning that pulses: seven scale steps on one transform, a pause, then it hides.
  auto& warn = world.CreateObject("RpgWarn");
  auto& t = warn.GetTransform();
  auto seq = Tweens::Sequence();
  for (int i = 0; i < 7; ++i) {
    // Even steps grow in 0.125 s and odd ones shrink in 0.25 s: four and three of them, 1.25 s
    // together.
    const bool big = i % 2 == 0;
    seq.Append(Tweens::Scale(t, big ? Vector3(2.0f, 2.0f, 1.0f) : Vector3(1.0f), big ? 0.125f : 0.25f)
                   .SetEase(Ease::LINEAR));
  }
  seq.AppendInterval(1.0f).OnComplete([&] { warn.SetActive(false); });
  EXPECT_FLOAT_EQ(seq.Duration(), 4 * 0.125f + 3 * 0.25f + 1.0f);
  world.Step();
  EXPECT_EQ(t.LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
  world.Step();  // half-way back down
  // The step goes from 2 back to 1. Its start has to be read when the step begins: when it was
  // appended the scale was still 1, which would give no movement.
  EXPECT_EQ(t.LocalScale(), Vector3(1.5f, 1.5f, 1.0f));
  world.StepFrames(8);  // the seven steps are over at 1.25 s
  EXPECT_EQ(t.LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
  EXPECT_TRUE(warn.ActiveSelf());
  // Frame 18 is at 2.25 s, the end of the pause. Hiding the object leaves its scale at 2.
  world.StepFrames(8);
  EXPECT_FALSE(warn.ActiveSelf());
  EXPECT_EQ(t.LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
}

TEST_F(Sequences, FromTweensInASequenceShowTheirStartBeforeTheSequenceRuns) {
  // The splash: the stamp shrinks from three times its size while fading in, then a pause.
  auto& t = world.CreateObject("Stamp").GetTransform();
  alpha = 0.8f;
  auto seq = Tweens::Sequence();
  // From makes the given value the start and the current one the end, so the scale runs from 3 to
  // 1 and alpha from 0 to 0.8.
  seq.Append(Tweens::Scale(t, Vector3(3.0f, 3.0f, 1.0f), 3.0f).From())
      .Join(Tweens::To([&] { return alpha; }, [&](const float& a) { alpha = a; }, 0.0f, 3.0f).From())
      .AppendInterval(2.0f)
      .OnComplete([&] { ++completions; });
  // Checked before a single frame: the start is applied as soon as the tween is built, so the
  // stamp does not flash at full state.
  EXPECT_EQ(t.LocalScale(), Vector3(3.0f, 3.0f, 1.0f));
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  world.StepFrames(24);  // 3 s
  EXPECT_EQ(t.LocalScale(), Vector3(1.0f));
  EXPECT_FLOAT_EQ(alpha, 0.8f);
  EXPECT_EQ(completions, 0);
  world.StepFrames(16);  // 5 s
  EXPECT_EQ(completions, 1);
}

TEST_F(Sequences, CallbacksFireWhenThePlayheadPassesThem) {
  std::vector<std::string> order;
  auto seq = Tweens::Sequence();
  // Callbacks go by time and not by the order they were added: "start" at 0, "at 0.125", then
  // "after x" at 0.25. The inserted tween runs from 0.125 to 0.375 and so moves the end of the
  // sequence to 0.375.
  seq.AppendCallback([&] { order.push_back("start"); })
      .Append(Linear(x, 1.0f, 0.25f))
      .AppendCallback([&] { order.push_back("after x"); })
      .Insert(0.125f, Linear(alpha, 1.0f, 0.25f))
      .InsertCallback(0.125f, [&] { order.push_back("at 0.125"); })
      .OnComplete([&] { order.push_back("complete"); });
  world.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"start", "at 0.125"}));
  world.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"start", "at 0.125", "after x"}));
  world.Step();
  EXPECT_EQ(order.back(), "complete");
  EXPECT_FLOAT_EQ(alpha, 1.0f);
}

TEST_F(Sequences, YoyoLoopsRunTheTimelineBackwards) {
  auto seq = Tweens::Sequence();
  seq.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(alpha, 1.0f, 0.5f)).SetLoops(2, LoopMode::YOYO);
  world.StepFrames(8);  // the forward loop is over
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  // 1.25 s in, the playhead is back at 0.75, the middle of the second tween; x has not started to
  // return.
  world.StepFrames(2);  // back through the second tween first
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  EXPECT_FLOAT_EQ(x, 1.0f);
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, RestartLoopsRewindEveryStepToItsStart) {
  auto& t = world.CreateObject("pulse").GetTransform();
  auto seq = Tweens::Sequence();
  seq.Append(Tweens::Scale(t, 2.0f, 0.25f).SetEase(Ease::LINEAR))
      .Append(Tweens::Scale(t, 3.0f, 0.25f).SetEase(Ease::LINEAR))
      .SetLoops(2);
  world.StepFrames(3);  // in the second step of the first loop
  EXPECT_EQ(t.LocalScale(), Vector3(2.5f));
  // The first loop left the scale at 3. Each step must keep the start it had then: read afresh,
  // the first step would run from 3 to 2 and show 2.5 here.
  world.StepFrames(2);  // 0.125 into the second loop: from 1 towards 2 again
  EXPECT_EQ(t.LocalScale(), Vector3(1.5f));
  world.StepFrames(3);
  EXPECT_EQ(t.LocalScale(), Vector3(3.0f));
}

TEST_F(Sequences, SequencesNest) {
  auto inner = Tweens::Sequence();
  inner.Append(Linear(x, 1.0f, 0.25f)).AppendInterval(0.25f);
  auto outer = Tweens::Sequence();
  outer.Append(inner).Append(Linear(alpha, 1.0f, 0.25f)).OnComplete([&] { ++completions; });
  // The inner interval counts: 0.5 for the inner sequence plus 0.25.
  EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(alpha, 0.0f);
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Sequences, ATargetDestroyedInsideASequenceIsSkippedAndTheRestPlaysOn) {
  engine::LogCapture log;
  auto& doomed = world.CreateObject("doomed");
  auto seq = Tweens::Sequence();
  seq.Append(Tweens::LocalMove(doomed.GetTransform(), Vector3(1.0f), 0.25f))
      .Append(Linear(x, 1.0f, 0.25f))
      .OnComplete([&] { ++completions; });
  world.Step();
  // The target goes away halfway through its tween. The sequence must neither stall nor log, and
  // must still reach its completion.
  world.Destroy(doomed);
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(Sequences, OnlyFreshTweensCanBeAdded) {
  engine::LogCapture log;
  auto running = Linear(x, 1.0f, 1.0f);
  world.Step();
  auto seq = Tweens::Sequence();
  // A tween that has already run a frame is refused with an error and keeps running outside the
  // sequence.
  seq.Append(running);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);
  EXPECT_TRUE(running.IsActive());  // still running on its own

  // Endless loops have no length, so a step after them could not be given a start time.
  auto endless = Linear(alpha, 1.0f, 1.0f).SetLoops(-1);
  seq.Append(endless);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 2);
  EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);
}

TEST_F(Sequences, ATweenInsideASequenceFollowsItsSequence) {
  engine::LogCapture log;
  auto child = Linear(x, 1.0f, 0.5f);
  auto seq = Tweens::Sequence();
  seq.Append(child);
  // Ignored with a warning, since the sequence drives the child now; x still reaches 1 after 0.5
  // s.
  child.Kill();
  EXPECT_EQ(log.Count(engine::LogKind::WARNING), 1);
  world.StepFrames(4);
  EXPECT_FLOAT_EQ(x, 1.0f);
}

}  // namespace
