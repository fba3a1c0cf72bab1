/*
 * Runs a SequenceDirector inside a World on fixed 0.5 s frames and checks the calls its clips get,
 * along with its state and time. Build turns JSON text into a SequenceAsset, NewDirector hangs it
 * on a fresh object, Play builds the clip behaviours, and world steps evaluate them. The
 * behaviours append text lines to the fixture's log, which they reach through CurrentLog(), so
 * SetUp sets that pointer before a test calls Play. The first frame after Play evaluates time 0,
 * so n frames reach (n - 1) * 0.5 s.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sequence/SequenceSystem.h"
#include "tests/engine/sequence/SequenceTestKit.h"

using namespace engine;
using namespace sequencetest;

namespace {

// Members are destroyed bottom up, so the world goes first while types, log and the counters still
// exist. Keep world last: a RecordingBehaviour holds its own pointer to log, which TearDown does
// not clear.
class SequenceDirectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClips(types);
    CurrentLog() = &log;
    // Halves are exact in binary, so sums of frames can be compared with round numbers.
    world.SetFrameDelta(0.5f);
    world.GetClock().SetMaximumDeltaTime(1.0f);
  }
  // The pointer is a static that outlives the fixture; left set, it would point at a destroyed log
  // once the test is over.
  void TearDown() override { CurrentLog() = nullptr; }

  // The type names in the text are looked up in types, so they must be registered first. A root
  // that is not an object gives null.
  std::shared_ptr<SequenceAsset> Build(const std::string& text) {
    return SequenceAsset::FromJson(Json::parse(text), "test.json", "Test", types);
  }
  // Three clips, A [0,1), B [1,2), C [2,3), on one track.
  std::shared_ptr<SequenceAsset> ThreeClips(const char* wrap = "NONE") {
    // The literal is cut in two so that wrap lands between the quotes of "wrapMode"; wrap must not
    // be null.
    return Build(std::string(R"({"duration": 3, "wrapMode": ")") + wrap + R"(", "tracks": [{"name": "T", "clips": [
      {"type": "RecordingClip", "start": 0, "duration": 1, "fields": {"label": "A"}},
      {"type": "RecordingClip", "start": 1, "duration": 1, "fields": {"label": "B"}},
      {"type": "RecordingClip", "start": 2, "duration": 1, "fields": {"label": "C"}}]}]})");
  }
  // With playOnStart off, nothing runs until the test calls Play, which leaves time to add
  // listeners or change the update mode. The world owns the director; the reference is only
  // borrowed.
  SequenceDirector& NewDirector(const std::string& name, std::shared_ptr<SequenceAsset> asset) {
    SequenceDirector& d = world.CreateObject(name).AddComponent<SequenceDirector>();
    d.playOnStart = false;
    d.SetSequence(std::move(asset));
    return d;
  }

  TypeRegistry types;
  CallLog log;
  int played = 0;   // before the world: listeners may run while it shuts down
  int stopped = 0;
  World world;
};

TEST_F(SequenceDirectorTest, ThreeClipsRunGraphStartPlayProcessAndStopInOrder) {
  SequenceDirector& d = NewDirector("Cut", ThreeClips());
  d.played.AddListener([&](SequenceDirector&) { ++played; });
  d.stopped.AddListener([&](SequenceDirector&) { ++stopped; });
  d.Play();
  EXPECT_EQ(played, 1);
  // Seven frames evaluate 0 to 3 s and the seventh stops the director. The eighth must add no
  // line.
  world.StepFrames(8);

  const std::vector<std::string> expected = {
      "A start", "B start", "C start",
      "A play 0", "A prepare 0", "A process 0",
      "A prepare 0.5", "A process 0.5",
      // The frame at 1 s gives A its last frame before B begins.
      "A prepare 1", "A process 1", "A pause 1", "B play 0", "B prepare 0", "B process 0",
      "B prepare 0.5", "B process 0.5",
      "B prepare 1", "B process 1", "B pause 1", "C play 0", "C prepare 0", "C process 0",
      "C prepare 0.5", "C process 0.5",
      // The end: the final frame first, then the stop.
      "C prepare 1", "C process 1 last", "C pause 1", "A stop", "B stop", "C stop"};
  EXPECT_EQ(log.lines, expected);
  EXPECT_EQ(d.State(), DirectorState::STOPPED);
  EXPECT_EQ(stopped, 1);
  // Stopping puts the time back to 0 rather than leaving it at 3.
  EXPECT_DOUBLE_EQ(d.Time(), 0.0);
}

TEST_F(SequenceDirectorTest, EndOfPlaybackEvaluatesTheExactEndBeforeStopping) {
  // Steps of 0.3 s never land on 2 s: the last evaluation is still at the clip's full length.
  world.SetFrameDelta(0.3f);
  // Seven steps after the frame at 0 would reach 2.1 s. The time is held to 2, which is 2 - 0.5 =
  // 1.5 s into the clip.
  SequenceDirector& d = NewDirector("Cut", Build(R"({"duration": 2, "tracks": [{"clips": [
      {"type": "RecordingClip", "start": 0.5, "duration": 1.5, "fields": {"label": "D"}}]}]})"));
  d.Play();
  world.StepFrames(10);
  ASSERT_GE(log.lines.size(), 3u);
  const auto last = std::find(log.lines.begin(), log.lines.end(), "D process 1.5 last");
  ASSERT_NE(last, log.lines.end());
  EXPECT_EQ(*(last + 1), "D pause 1.5");
  EXPECT_EQ(log.lines.back(), "D stop");
  EXPECT_FALSE(d.IsPlaying());
}

// The wrap mode as written in the document, with the state and time expected after nine frames.
struct WrapCase {
  const char* wrap;
  DirectorState state;
  double time;
};

// Takes its parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class SequenceWrapTest : public SequenceDirectorTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(SequenceWrapTest, TheEndFollowsTheWrapMode) {
  const WrapCase& c = GetParam();
  SequenceDirector& d = NewDirector("Cut", ThreeClips(c.wrap));
  d.Play();
  world.StepFrames(9);  // evaluations at 0, 0.5, ... 4 s
  EXPECT_EQ(d.State(), c.state) << c.wrap;
  EXPECT_DOUBLE_EQ(d.Time(), c.time) << c.wrap;
}

// The ninth frame is due at 4 s of a 3 s sequence: HOLD stays at 3, NONE has stopped and gone back
// to 0, LOOP wraps to 4 - 3 = 1.
INSTANTIATE_TEST_SUITE_P(Modes, SequenceWrapTest,
                         ::testing::Values(WrapCase{"HOLD", DirectorState::PLAYING, 3.0},
                                           WrapCase{"NONE", DirectorState::STOPPED, 0.0},
                                           WrapCase{"LOOP", DirectorState::PLAYING, 1.0}));

TEST_F(SequenceDirectorTest, SettingTheTimePastClipsRunsTheirDueWork) {
  SequenceDirector& d = NewDirector("Cut", Build(R"({"duration": 5, "tracks": [{"clips": [
      {"type": "RecordingClip", "start": 0, "duration": 1, "fields": {"label": "A"}},
      {"type": "RecordingClip", "start": 1, "duration": 1, "fields": {"label": "B"}},
      {"type": "RecordingClip", "start": 2, "duration": 3, "fields": {"label": "C"}}]}]})"));
  d.Play();
  world.Step();
  // Drops the start lines and the frame at 0, so that what remains comes from the jump alone.
  log.lines.clear();
  d.SetTime(3.0);
  world.Step();
  // A was already playing and gets just its last frame. B lies wholly inside the jump, so it is
  // played, evaluated at its full length and paused within one frame. C is entered at 3 - 2 = 1 s
  // and goes on playing, so it has no pause line.
  const std::vector<std::string> expected = {
      "A prepare 1", "A process 1", "A pause 1",
      "B play 1", "B prepare 1", "B process 1", "B pause 1",
      "C play 1", "C prepare 1", "C process 1"};
  EXPECT_EQ(log.lines, expected);
  EXPECT_DOUBLE_EQ(d.Time(), 3.0);  // the jump's frame shows the set time
}

TEST_F(SequenceDirectorTest, SkippingToTheEndRunsEveryClipThenStops) {
  SequenceDirector& d = NewDirector("Cut", ThreeClips());
  d.Play();
  world.Step();
  d.SetTime(d.Duration());
  world.Step();
  // In this one final frame A and B carry the "last" mark too. In a run frame by frame, C alone
  // gets it, because A and B end before the sequence does.
  for (const char* line : {"A process 1 last", "B process 1 last", "C process 1 last", "C stop"}) {
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), line), log.lines.end()) << line;
  }
  EXPECT_EQ(d.State(), DirectorState::STOPPED);
}

TEST_F(SequenceDirectorTest, ExposedReferencesResolveByPathAndAMissingOneIsAnError) {
  SceneObject& stage = world.CreateObject("Stage");
  SceneObject& henry = world.CreateObject("Henry", stage.GetTransform());
  // The path must find an inactive object as well.
  henry.SetActive(false);  // cut-scene doubles wait hidden
  SceneObject& vcam = world.CreateObject("FinalShot", stage.GetTransform());
  vcam.AddComponent<VirtualCamera>().lens.fieldOfView = 25.0f;
  SequenceDirector& d = NewDirector("Cut", Build(R"({"duration": 1, "tracks": [{"clips": [
      {"type": "RecordingClip", "duration": 1, "fields": {"label": "R", "target": "Stage/Henry", "camera": "Stage/FinalShot"}},
      {"type": "RecordingClip", "duration": 1, "fields": {"label": "M", "target": "Stage/Nobody", "camera": "Stage/Henry"}}]}]})"));
  // Has to exist before Play, since references are resolved while Play creates the behaviours.
  LogCapture capture;
  d.Play();
  ASSERT_EQ(d.BehaviourCount(), 2);
  // Behaviours are indexed in clip order. The cast holds because both clips are RecordingClips,
  // which create this type.
  auto* found = static_cast<RecordingBehaviour*>(d.GetBehaviour(0));
  EXPECT_EQ(found->target.Get(), &henry);
  ASSERT_NE(found->camera.Get(), nullptr);
  EXPECT_FLOAT_EQ(found->camera->lens.fieldOfView, 25.0f);
  auto* missing = static_cast<RecordingBehaviour*>(d.GetBehaviour(1));
  EXPECT_EQ(missing->target.Get(), nullptr);
  EXPECT_EQ(missing->camera.Get(), nullptr);  // Henry has no virtual camera
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "Stage/Nobody"), 1);
  // Two clips name this path, but only the camera lookup fails: as a plain object Henry resolves
  // without an error.
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "Stage/Henry"), 1);
  // Frames at 0, 0.5 and 1 s, the last of which ends the sequence.
  world.StepFrames(3);  // plays on with the reference empty
  EXPECT_FALSE(d.IsPlaying());
}

TEST_F(SequenceDirectorTest, ASubSequenceStartsFromItsParent) {
  SequenceDirector& child = NewDirector("Child", Build(R"({"duration": 2, "tracks": [{"clips": [
      {"type": "RecordingClip", "duration": 2, "fields": {"label": "Sub"}}]}]})"));
  SequenceDirector& parent = NewDirector("Parent", Build(R"({"duration": 3, "tracks": [{"clips": [
      {"type": "SubSequenceClip", "start": 1, "duration": 1, "fields": {"director": "Child"}}]}]})"));
  parent.Play();
  world.Step();  // 0 s
  EXPECT_FALSE(child.IsPlaying());
  world.StepFrames(2);  // 1 s: the clip starts the child
  EXPECT_TRUE(child.IsPlaying());
  // Only recording clips write to the log, so this line shows that the child's graph started, and
  // that nothing was logged before it.
  EXPECT_EQ(log.lines.front(), "Sub start");
  // Nine frames in total. The parent reaches its end at 3 s on the seventh, and the child has to
  // be stopped by then or soon after.
  world.StepFrames(6);
  EXPECT_FALSE(parent.IsPlaying());
  EXPECT_FALSE(child.IsPlaying());
  EXPECT_EQ(log.lines.back(), "Sub stop");
}

struct ClockCase {
  DirectorUpdateMode mode;
  double expected;
};

class SequenceClockTest : public SequenceDirectorTest, public ::testing::WithParamInterface<ClockCase> {};

// Four steps of 0.5 s count as 4 * 0.5 * 0.5 = 1 s on the scaled clock and 2 s on the unscaled
// one. A manual director does not move with the world's frames at all.
TEST_P(SequenceClockTest, DirectorsMoveOnTheirClock) {
  world.GetClock().SetTimeScale(0.5f);
  // A sequence without tracks still keeps time, and 10 s is long enough for it not to end here.
  SequenceDirector& d = NewDirector("Cut", Build(R"({"duration": 10})"));
  d.updateMode = GetParam().mode;
  d.Play();
  world.StepFrames(5);  // the first frame shows time 0, then four steps of 0.5 s real time
  EXPECT_DOUBLE_EQ(d.Time(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, SequenceClockTest,
                         ::testing::Values(ClockCase{DirectorUpdateMode::SCALED_TIME, 1.0},
                                           ClockCase{DirectorUpdateMode::UNSCALED_TIME, 2.0},
                                           ClockCase{DirectorUpdateMode::MANUAL, 0.0}));

TEST_F(SequenceDirectorTest, PauseHoldsTheTimeAndResumePlaysTheClipAgain) {
  SequenceDirector& d = NewDirector("Cut", ThreeClips());
  d.Play();
  world.StepFrames(2);  // 0.5 s
  d.Pause();
  // The pause reaches the clip inside the call, without waiting for a frame.
  EXPECT_EQ(log.lines.back(), "A pause 0.5");
  world.StepFrames(3);
  EXPECT_DOUBLE_EQ(d.Time(), 0.5);
  d.Resume();
  world.Step();
  // Unlike the first frame after Play, the first one after Resume moves on at once, from 0.5 to 1.
  EXPECT_DOUBLE_EQ(d.Time(), 1.0);
  // At 1 s A is at its end, but its final frame is still due, so it is played once more with local
  // time 1.
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "A play 1"), log.lines.end());
}

TEST_F(SequenceDirectorTest, AClipMayStopItsOwnDirector) {
  SequenceDirector& d = NewDirector("Cut", ThreeClips());
  d.Play();
  // Behaviours exist only after Play has built them, so the hook cannot be set earlier.
  auto* a = static_cast<RecordingBehaviour*>(d.GetBehaviour(0));
  a->onProcess = [](RecordingBehaviour& self, const ClipFrame& f) {
    // Stops the director from within its own evaluation. The frame at 0 passes and the second one
    // triggers it.
    if (f.localTime >= 0.5) self.Director()->Stop();
  };
  world.StepFrames(4);
  EXPECT_EQ(d.State(), DirectorState::STOPPED);
  // Two more frames ran after the stop. Had they logged something, these four would not be the
  // last lines.
  const std::vector<std::string> tail(log.lines.end() - 4, log.lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"A pause 0.5", "A stop", "B stop", "C stop"}));
  // It can play again from the start.
  d.Play();
  world.Step();
  EXPECT_EQ(log.lines.back(), "A process 0");
}

TEST_F(SequenceDirectorTest, BrokenClipsAreReportedAndLeftOut) {
  LogCapture capture;
  auto asset = Build(R"({"wrapMode": "SOMETIMES", "tracks": [{"clips": [
      {"type": "NoSuchClip", "duration": 1},
      {"type": "RecordingClip", "start": -1, "duration": 1},
      {"type": "RecordingClip", "start": 1, "duration": 2, "fields": {"label": 5}}]}]})");
  ASSERT_NE(asset, nullptr);
  // The unknown type and the negative start each cost the clip its place. A label of the wrong
  // type is reported, but its clip stays.
  EXPECT_EQ(asset->ClipCount(), 1);
  // The document gives no duration, so it comes from the remaining clip: 1 + 2 = 3.
  EXPECT_DOUBLE_EQ(asset->duration, 3.0);  // until the last clip ends
  EXPECT_EQ(asset->wrapMode, SequenceWrapMode::NONE);
  // One each for the wrap mode, the unknown type, the negative start and the label.
  EXPECT_EQ(capture.Count(LogKind::ERROR), 4);
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "NoSuchClip"), 1);
  EXPECT_EQ(Build("[1, 2]"), nullptr);
}

}  // namespace
