// Transform, activation and animator tracks read from documents and played by a director.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"
#include "engine/sequence/ActivationTrack.h"
#include "engine/sequence/AnimatorTrack.h"
#include "engine/sequence/TransformTrack.h"
#include "tests/engine/sequence/TrackTestKit.h"

using namespace engine;

namespace sequencetest {
namespace {

// The turn about y in degrees, from the local rotation.
float Yaw(const Transform& t) { return EulerAngles(t.LocalRotation()).y; }

// ---- Transform tracks -----------------------------------------------------------------------

class TransformTracks : public TrackTest {
 protected:
  // Initialised after the TrackTest base, so the world already exists. It is made before a test
  // calls Play because targets are looked up by name when the graph is built.
  SceneObject& crate = world.CreateObject("Crate");
};

// Samples the track directly, without a director, so that only the interpolation is tested.
TEST_F(TransformTracks, KeysAreInterpolatedAsTheTrackSays) {
  struct Case {
    int interpolation;
    float xAtQuarter;  // of the way from the key at 0 to the key at 2
  };
  // A quarter of the way: evenly 1; eased 4 * (0.25^2 * (3 - 0.5)) = 0.625; stepped 0.
  const Case cases[] = {{0, 0.0f}, {1, 1.0f}, {2, 0.625f}};
  for (const Case& c : cases) {
    auto asset = SequenceAsset::FromJson(Json::parse(R"({"tracks": [{"type": "TransformTrack", "target": "Crate",
        "interpolation": )" + std::to_string(c.interpolation) + R"(,
        "positionKeys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}}, {"time": 2, "value": {"x": 4, "y": 0, "z": 0}}],
        "rotationKeys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}}, {"time": 2, "value": {"x": 0, "y": 80, "z": 0}}]}]})"),
                                         "test.json", "Test", types);
    // A track with keys is stored as a clip whose asset is the TransformTrack itself, hence the
    // way through clips[0].
    const auto* track = dynamic_cast<const TransformTrack*>(asset->tracks[0].clips[0].asset.get());
    ASSERT_NE(track, nullptr);
    EXPECT_NEAR(track->PositionAt(0.5).x, c.xAtQuarter, 1e-5f) << ToString(track->interpolation);
    // Yaw runs to 80 while x runs to 4, so the same fraction gives 20 times the x value: eased,
    // 0.625 * 20 = 12.5 degrees.
    EXPECT_NEAR(EulerAngles(track->RotationAt(0.5)).y, c.xAtQuarter * 20.0f, 1e-3f) << ToString(track->interpolation);
    // Past either end the nearest key holds, whatever the interpolation.
    EXPECT_EQ(track->PositionAt(-1.0).x, 0.0f);
    EXPECT_EQ(track->PositionAt(9.0).x, 4.0f);
    // No duration is given, so the last key at 2 s sets it.
    EXPECT_DOUBLE_EQ(asset->duration, 2.0);
  }
}

TEST_F(TransformTracks, TheTargetFollowsItsKeysInTimeOrderFrameByFrame) {
  // A position that no key holds, so it would show if the track did not write at time 0.
  crate.GetTransform().SetLocalPosition(Vector3(9, 9, 9));
  // Listed out of order; rotations only, then positions only, on two tracks of one object.
  Play(R"({"duration": 3, "tracks": [
      {"type": "TransformTrack", "target": "Crate",
       "positionKeys": [{"time": 2, "value": {"x": 2, "y": 0, "z": 4}}, {"time": 1, "value": {"x": -2, "y": 0, "z": 0}}]},
      {"type": "TransformTrack", "target": "Crate",
       "rotationKeys": [{"time": 0, "value": {"x": 0, "y": 0, "z": 0}}, {"time": 2, "value": {"x": 0, "y": 90, "z": 0}}]}]})");
  StepTo(0.0);  // before the first position key: that key's value
  EXPECT_EQ(crate.GetTransform().LocalPosition(), Vector3(-2, 0, 0));
  // Both tracks write to one transform. The one without rotation keys must leave the rotation
  // alone, and the other must leave the position alone.
  EXPECT_NEAR(Yaw(crate.GetTransform()), 0.0f, 1e-3f);
  StepTo(1.5);
  // Halfway between the keys at 1 and 2: x from -2 to 2 gives 0, z from 0 to 4 gives 2.
  EXPECT_LT(Distance(crate.GetTransform().LocalPosition(), Vector3(0, 0, 2)), 1e-5f);
  // Three quarters of the way, 0.75 * 90. This shows that interpolation is even by default: eased
  // it would be about 75.9, while the midpoint above is the same for both.
  EXPECT_NEAR(Yaw(crate.GetTransform()), 67.5f, 1e-3f);
  StepTo(2.5);  // after the last keys
  EXPECT_EQ(crate.GetTransform().LocalPosition(), Vector3(2, 0, 4));
  EXPECT_NEAR(Yaw(crate.GetTransform()), 90.0f, 1e-3f);
  StepTo(3.0);
  // The frame at 3 s is the end of the sequence, and the director stops in it.
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_EQ(crate.GetTransform().LocalPosition(), Vector3(2, 0, 4));  // left where it ended
  EXPECT_EQ(log.Count(LogKind::ERROR), 0);
}

// ---- Activation tracks ----------------------------------------------------------------------

class ActivationTracks : public TrackTest {
 protected:
  // Made with the fixture, so that its name can be found when Play builds the graph.
  SceneObject& lamp = world.CreateObject("Lamp");
};

TEST_F(ActivationTracks, TheTargetIsActiveInsideItsSpansOnly) {
  lamp.SetActive(false);
  // The spans are listed out of order on purpose; the result must depend on their times alone.
  Play(R"({"duration": 4, "tracks": [{"type": "ActivationTrack", "target": "Lamp",
      "spans": [{"start": 3, "duration": 0.5}, {"start": 1, "duration": 1}, {"start": 3.75, "duration": 0.25}]}]})");
  // A span includes its start and excludes its end: the one from 1 to 2 is on at 1.0 and 1.875 and
  // off at 2.0. The times just before an edge are one frame away from it.
  const struct {
    double t;
    bool active;
  } expected[] = {{0.0, false}, {0.875, false}, {1.0, true},   {1.875, true},
                  {2.0, false}, {3.0, true},    {3.5, false},  {3.75, true}, {4.0, true}};
  for (const auto& e : expected) {
    // Steps go forward from the previous entry, so the times in the table must rise.
    StepTo(e.t);
    EXPECT_EQ(lamp.ActiveSelf(), e.active) << "at " << e.t;
  }
  // A span that ends with the sequence holds through its last frame, and so stays on.
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_TRUE(lamp.ActiveSelf());
}

TEST_F(ActivationTracks, WhenTheSequenceStopsTheTargetIsLeftAsPostPlaybackSays) {
  const struct {
    int postPlayback;
    bool before;
    bool after;
  } cases[] = {
      {0, false, true},   // LEAVE_AS_IS: on, as the last frame inside the span left it
      {1, false, true},   // ACTIVE
      {2, true, false},   // INACTIVE
      {3, false, false},  // REVERT to before the sequence
      {3, true, true},
  };
  for (const auto& c : cases) {
    // Set before Play, because REVERT brings back the state from before the sequence.
    lamp.SetActive(c.before);
    // The span outlasts the 1 s sequence, so the lamp is on when Stop comes, whatever it was
    // before. Every case reuses the same director with a new asset.
    Play(R"({"duration": 1, "tracks": [{"type": "ActivationTrack", "target": "Lamp", "postPlayback": )" +
         std::to_string(c.postPlayback) + R"(, "spans": [{"start": 0, "duration": 5}]}]})");
    StepTo(0.5);
    EXPECT_TRUE(lamp.ActiveSelf());
    director->Stop();
    // Checked without another frame: the post-playback state is applied inside Stop.
    EXPECT_EQ(lamp.ActiveSelf(), c.after) << ToString(static_cast<PostPlayback>(c.postPlayback)) << " from " << c.before;
  }
}

TEST_F(ActivationTracks, ATrackCannotSwitchItsOwnDirectorOff) {
  SceneObject& stage = world.CreateObject("Stage");
  // Under Stage, the director would become inactive together with it.
  director->GetTransform().SetParent(&stage.GetTransform());
  // Without spans the target would be off at every moment, so the track would switch Stage off in
  // its first frame.
  Play(R"({"duration": 1, "tracks": [{"type": "ActivationTrack", "target": "Stage", "spans": []}]})");
  StepTo(0.5);
  EXPECT_TRUE(stage.ActiveSelf());
  EXPECT_TRUE(director->IsPlaying());
  // Five frames have been evaluated by 0.5 s, but the error is logged once and not per frame.
  EXPECT_EQ(log.CountContaining(LogKind::ERROR, "its own director"), 1);
}

// ---- Animator tracks ------------------------------------------------------------------------

class AnimatorTracks : public TrackTest {
 protected:
  // The body may use animator although it is declared further down, since member initialisers run
  // before the constructor's body.
  AnimatorTracks() {
    AnimatorController c;
    // One parameter of each kind the event actions write to.
    c.parameters = {Param("Speed", AnimatorParameterKind::FLOAT), Param("Pose", AnimatorParameterKind::INT),
                    Param("Armed", AnimatorParameterKind::BOOL), Param("Shoot", AnimatorParameterKind::TRIGGER)};
    AnimatorLayer base;
    base.name = "Base";
    // Two looping states with no transitions between them, so a change to Walk has to come from an
    // event.
    for (const char* name : {"Idle", "Walk"}) {
      AnimatorState s;
      s.name = name;
      s.clipName = name;
      s.clipLength = 1.0f;
      s.loop = true;
      base.states.push_back(s);
    }
    c.layers.push_back(base);
    animator.SetController(std::make_shared<AnimatorController>(std::move(c)));
  }
  static AnimatorParameter Param(const char* name, AnimatorParameterKind kind) {
    AnimatorParameter p;
    p.name = name;
    p.kind = kind;
    return p;
  }
  bool Plays(const char* state) const { return animator.GetCurrentStateInfo(0).IsName(state); }

  Animator& animator = world.CreateObject("Henry").AddComponent<Animator>();
};

// Action 0 plays a state, 1 sets a trigger, and 2, 3 and 4 set a float, an int and a bool. The
// events are not in time order: the one at 0.5 is listed after the one at 1.
TEST_F(AnimatorTracks, EventsFireOnceInTheirFrameAndASkipFiresWhatItPasses) {
  Play(R"({"duration": 4, "tracks": [{"type": "AnimatorTrack", "target": "Henry", "events": [
      {"time": 1, "action": 0, "name": "Walk"},
      {"time": 0.5, "action": 2, "name": "Speed", "value": 1.5},
      {"time": 2, "action": 1, "name": "Shoot"},
      {"time": 3, "action": 3, "name": "Pose", "value": 2.4},
      {"time": 3, "action": 4, "name": "Armed", "value": 1},
      {"time": 3, "action": 2, "name": "Speed", "value": 0.25}]}]})");
  // The last frame before the event at 0.5, which must not fire early.
  StepTo(0.375);
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
  StepTo(0.5);
  EXPECT_EQ(animator.GetFloat("Speed"), 1.5f);
  animator.SetFloat("Speed", 9.0f);  // fired once: the game's own value stays
  StepTo(1.125);
  EXPECT_EQ(animator.GetFloat("Speed"), 9.0f);
  EXPECT_TRUE(Plays("Walk"));  // played in its frame, taken at the animator's next step
  StepTo(2.0);
  // A set trigger reads as true, and it stays set because no transition uses it up.
  EXPECT_TRUE(animator.GetBool("Shoot"));
  // A skip past the last three fires them in list order.
  director->SetTime(3.5);
  // Stepped directly because StepTo counts frames since Play and knows nothing of the jump.
  world.Step();
  // The value 2.4 becomes 2 for an int parameter.
  EXPECT_EQ(animator.GetInteger("Pose"), 2);
  EXPECT_TRUE(animator.GetBool("Armed"));
  EXPECT_EQ(animator.GetFloat("Speed"), 0.25f);
  EXPECT_EQ(log.Count(LogKind::ERROR), 0);
}

TEST_F(AnimatorTracks, ALoopFiresItsEventsAgain) {
  Play(R"({"duration": 1, "wrapMode": "LOOP", "tracks": [{"type": "AnimatorTrack", "target": "Henry", "events": [
      {"time": 0.5, "action": 1, "name": "Shoot"}]}]})");
  StepTo(0.5);
  EXPECT_TRUE(animator.GetBool("Shoot"));
  // Cleared by hand, so that a later true can only mean the event fired a second time.
  animator.ResetTrigger("Shoot");
  // StepTo counts time since Play and does not wrap: 1.25 is 0.25 in the second loop, and 1.5 is
  // the event's 0.5 again.
  StepTo(1.25);  // over the end and back to 0.25
  EXPECT_FALSE(animator.GetBool("Shoot"));
  StepTo(1.5);
  EXPECT_TRUE(animator.GetBool("Shoot"));
}

// ---- Documents ------------------------------------------------------------------------------

TEST_F(TrackTest, BrokenTracksAreReportedWithTheirPlaceAndWhatCanPlayStillPlays) {
  // Opened before Play, so it catches errors from reading the document as well as those from
  // building the graph.
  LogCapture capture;
  SceneObject& crate = world.CreateObject("Crate");
  auto asset = Play(R"({"tracks": [
      {"type": "NoSuchTrack", "target": "Crate"},
      {"type": "TransformTrack", "target": "Crate",
       "positionKeys": [{"time": -1, "value": {"x": 5, "y": 0, "z": 0}}, {"time": "soon"},
                        {"time": 2, "value": {"x": 2, "y": 0, "z": 0}}]},
      {"type": "TransformTrack", "target": "Nowhere", "interpolation": 7,
       "positionKeys": [{"time": 1, "value": {"x": 1, "y": 0, "z": 0}}]},
      {"type": "AnimatorTrack", "target": "Crate", "events": [{"time": 1, "action": 0}]}]})");
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "test.json: tracks[0].type: 'NoSuchTrack' is not a registered track type"), 1);
  // The indices in these messages are positions in the document, and they count rejected entries
  // too.
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "test.json: tracks[1].positionKeys[1].time: expected a number"), 1);
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "test.json: tracks[1].positionKeys[0]: a key's time cannot be negative"), 1);
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "tracks[3].events[0]: an event needs the name"), 1);
  // An interpolation outside the enum falls back to STEP, and the track is kept.
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "tracks[2].interpolation: is 0 (STEP)"), 1);
  // Only the unknown type is dropped. The track with a missing target and the one whose event has
  // no name both stay.
  ASSERT_EQ(asset->tracks.size(), 3u);
  EXPECT_DOUBLE_EQ(asset->duration, 2.0);
  // The unreadable time keeps its default: the key at 0 stays, the negative one is gone.
  StepTo(1.0);
  // Halfway from the defaulted key (0 at 0 s) to x = 2 at 2 s. Had that key been dropped, the key
  // at 2 would hold and x would be 2.
  EXPECT_EQ(crate.GetTransform().LocalPosition(), Vector3(1, 0, 0));
  // An unknown target and an object without an animator are named when the graph is built.
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "'Nowhere' names no object"), 1);
  EXPECT_EQ(capture.CountContaining(LogKind::ERROR, "has no component of type"), 1);
}

}  // namespace
}  // namespace sequencetest
