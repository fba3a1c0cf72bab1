// The clip player: curves on children, wrap modes, cross-fades, queues, layers and mixing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using engine::ClipCurve;
using engine::ClipCurveTarget;
using engine::ClipPlayer;
using engine::ClipPlayMode;
using engine::ClipQueueMode;
using engine::ClipWrapMode;
using engine::MotionClip;
using engine::Vector3;

// A clip that slides `path` along x from `from` to `to` over `length` seconds.
std::shared_ptr<MotionClip> Slide(std::string name, std::string path, float from, float to, float length = 1.0f,
                                  ClipWrapMode wrap = ClipWrapMode::DEFAULT) {
  // Only x gets a curve, so y and z of the child stay as they are. No length is set, so it comes
  // from the last key. Equal `from` and `to` give a constant pose, which the blending tests use to
  // read weights straight from the position.
  auto c = std::make_shared<MotionClip>();
  c->name = std::move(name);
  c->wrapMode = wrap;
  ClipCurve curve;
  curve.path = std::move(path);
  curve.target = ClipCurveTarget::LOCAL_POSITION;
  curve.x = engine::AnimationCurve::Linear(0.0f, from, length, to);
  c->curves.push_back(curve);
  return c;
}

// Builds a truck with a door, a handle under the door and a lid, and puts the player on the root.
// Clip paths are relative to that root, so the handle is "Door/Handle". Tests add clips, step the
// world and read the children's transforms.
class ClipPlayerTest : public ::testing::Test {
 protected:
  ClipPlayerTest() {
    // Eight frames make exactly one second, so the expected times and positions carry no rounding
    // from the step.
    world.SetFrameDelta(0.125f);
    engine::SceneObject& root = world.CreateObject("Truck");
    door = &world.CreateObject("Door", root.GetTransform()).GetTransform();
    handle = &world.CreateObject("Handle", *door).GetTransform();
    lid = &world.CreateObject("Lid", root.GetTransform()).GetTransform();
    // A height that no clip sets, so a test can notice if an axis without a curve is overwritten.
    door->SetLocalPosition(Vector3(0.0f, 5.0f, 0.0f));
    player = &root.AddComponent<ClipPlayer>();
  }
  float DoorX() const { return door->LocalPosition().x; }

  engine::World world;
  ClipPlayer* player = nullptr;
  engine::Transform* door = nullptr;
  engine::Transform* handle = nullptr;
  engine::Transform* lid = nullptr;
};

TEST_F(ClipPlayerTest, ACurveMovesItsChildWhileTheClipPlays) {
  player->AddClip(Slide("Open", "Door", 0.0f, 2.0f));
  ASSERT_TRUE(player->Play("Open"));
  // Half of the one-second clip, so x is halfway from 0 to 2. The clip has the DEFAULT wrap mode,
  // which behaves as ONCE here.
  world.StepFrames(4);
  EXPECT_NEAR(DoorX(), 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(door->LocalPosition().y, 5.0f);  // axes without a curve keep their value
  EXPECT_FLOAT_EQ(player->GetState("Open")->NormalizedTime(), 0.5f);
  world.StepFrames(4);
  EXPECT_NEAR(DoorX(), 2.0f, 1e-5f);  // the last pose stays after a ONCE clip stops
  EXPECT_FALSE(player->IsPlaying("Open"));
  EXPECT_FLOAT_EQ(player->GetState("Open")->Time(), 0.0f);  // rewound
}

TEST_F(ClipPlayerTest, RotationAndScaleCurvesAndNestedPaths) {
  auto c = std::make_shared<MotionClip>();
  c->name = "Turn";
  c->length = 1.0f;
  ClipCurve rot;
  // The path walks through the door to its child. The rotation curve is in degrees, so halfway to
  // 90 reads 45.
  rot.path = "Door/Handle";
  rot.target = ClipCurveTarget::LOCAL_ROTATION;
  rot.y = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f);
  ClipCurve scale;
  scale.path = "Lid";
  scale.target = ClipCurveTarget::LOCAL_SCALE;
  // Only x is keyed, so the lid's y scale must stay at 1 and not fall to 0.
  scale.x = engine::AnimationCurve::Constant(0.0f, 1.0f, 3.0f);
  c->curves = {rot, scale};
  player->AddClip(c);
  player->Play("Turn");
  world.StepFrames(4);
  EXPECT_NEAR(handle->LocalEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_FLOAT_EQ(lid->LocalScale().x, 3.0f);
  EXPECT_FLOAT_EQ(lid->LocalScale().y, 1.0f);
}

TEST_F(ClipPlayerTest, WrapModes) {
  struct Case {
    ClipWrapMode mode;
    // Ten steps are 1.25 s. LOOP wraps to 0.25, PING_PONG turns back at 1 and reaches 0.75, and
    // CLAMP_FOREVER holds 1 while its time runs on. ONCE stops and rewinds its time to 0 but
    // leaves the door at 1.
    int steps;            // of 1/8 s on a 1 s clip sliding x from 0 to 1
    float x;
    bool playing;
    float normalizedTime;
  };
  const Case cases[] = {
      {ClipWrapMode::ONCE, 10, 1.0f, false, 0.0f},
      {ClipWrapMode::LOOP, 10, 0.25f, true, 1.25f},
      {ClipWrapMode::PING_PONG, 10, 0.75f, true, 1.25f},
      {ClipWrapMode::CLAMP_FOREVER, 10, 1.0f, true, 1.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::ToString(c.mode));
    // Each case adds a clip under the same name, so the new one has to take the place of the last,
    // wrap mode included.
    player->AddClip(Slide("Swing", "Door", 0.0f, 1.0f, 1.0f, c.mode));
    player->Play("Swing");
    world.StepFrames(c.steps);
    EXPECT_NEAR(DoorX(), c.x, 1e-5f);
    EXPECT_EQ(player->IsPlaying("Swing"), c.playing);
    EXPECT_FLOAT_EQ(player->GetState("Swing")->NormalizedTime(), c.normalizedTime);
    // Three of the modes are still playing here. Stopping rewinds them, so the next case counts
    // its ten steps from 0.
    player->Stop();
  }
}

TEST_F(ClipPlayerTest, PlayDoesNotRewindAndStopRewinds) {
  player->AddClip(Slide("Open", "Door", 0.0f, 2.0f, 1.0f, ClipWrapMode::LOOP));
  player->Play("Open");
  world.StepFrames(2);
  // The clip is already playing, so this call keeps its time: two frames before and one after give
  // 0.375 s. A restart would give 0.125.
  player->Play("Open");
  world.Step();
  EXPECT_FLOAT_EQ(player->GetState("Open")->Time(), 0.375f);
  player->Stop("Open");
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(player->GetState("Open")->Time(), 0.0f);
  // The time is back at 0 but the door keeps the pose of 0.375 s, which is x = 0.75. Rewinding
  // does not apply the first pose.
  world.Step();
  EXPECT_NEAR(DoorX(), 0.75f, 1e-5f);  // a stopped clip no longer moves the door
}

TEST_F(ClipPlayerTest, CrossFadeBlendsThenStopsTheOldClip) {
  // The two constant poses at -1 and 1 make x equal to the weight of Right minus the weight of
  // Left, so the door shows the blend directly.
  player->AddClip(Slide("Left", "Door", -1.0f, -1.0f, 1.0f, ClipWrapMode::LOOP));
  player->AddClip(Slide("Right", "Door", 1.0f, 1.0f, 1.0f, ClipWrapMode::LOOP));
  player->Play("Left");
  world.Step();
  EXPECT_FLOAT_EQ(DoorX(), -1.0f);
  player->CrossFade("Right", 0.5f);
  // Two frames are half of the 0.5 s fade: the weights are 0.5 each and the poses cancel to 0. The
  // next two frames finish it, and Left is stopped, not merely left at weight 0.
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(player->GetState("Right")->Weight(), 0.5f);
  EXPECT_FLOAT_EQ(player->GetState("Left")->Weight(), 0.5f);
  EXPECT_NEAR(DoorX(), 0.0f, 1e-5f);
  world.StepFrames(2);
  EXPECT_FALSE(player->IsPlaying("Left"));
  EXPECT_TRUE(player->IsPlaying("Right"));
  EXPECT_FLOAT_EQ(DoorX(), 1.0f);
}

TEST_F(ClipPlayerTest, QueuedCrossFadePlaysAfterTheFirstClipCompletes) {
  player->AddClip(Slide("Open", "Door", 0.0f, 2.0f, 0.5f));
  player->AddClip(Slide("Close", "Door", 2.0f, 0.0f, 0.5f));
  player->Play("Open");
  // The returned state exists at once but stays disabled until Open is done. It is a separate
  // copy, so Close's own state is not the one that plays.
  engine::ClipState* queued = player->CrossFadeQueued("Close", 0.0f, ClipQueueMode::COMPLETE_OTHERS);
  ASSERT_NE(queued, nullptr);
  EXPECT_FALSE(queued->Enabled());
  world.StepFrames(4);  // Open completes
  EXPECT_NEAR(DoorX(), 2.0f, 1e-5f);
  EXPECT_FALSE(player->IsPlaying("Open"));
  EXPECT_TRUE(player->IsPlaying("Close"));  // its queued copy counts
  // The copy started when Open ended, at 0.5 s, with no fade. A quarter of a second is half of
  // Close, so x is halfway from 2 to 0.
  world.StepFrames(2);
  EXPECT_NEAR(DoorX(), 1.0f, 1e-5f);
  world.StepFrames(2);
  EXPECT_NEAR(DoorX(), 0.0f, 1e-5f);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->ClipCount(), 2);  // copies are not clips
}

TEST_F(ClipPlayerTest, QueuedPlayNowRestartsAPlayingClipAsACopy) {
  player->AddClip(Slide("Open", "Door", 0.0f, 2.0f, 1.0f));
  player->Play("Open");
  world.StepFrames(4);
  // Open is at 0.5 s with the door at x = 1. PLAY_NOW starts a copy from 0 at once and fades the
  // original out over 0.25 s, so one clip can blend with itself.
  engine::ClipState* copy = player->CrossFadeQueued("Open", 0.25f, ClipQueueMode::PLAY_NOW);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Enabled());
  world.StepFrames(2);
  EXPECT_FALSE(player->GetState("Open")->Enabled());  // faded out
  // Still true although the original state is disabled, because the question is asked by name and
  // the copy answers to it.
  EXPECT_TRUE(player->IsPlaying("Open"));
  EXPECT_NEAR(DoorX(), 0.5f, 1e-5f);  // the copy started from 0
  // Queuing again once the copy has stopped reuses it.
  world.StepFrames(8);
  // The copy had run 0.25 s, and eight more frames take it past its end. A stopped copy is handed
  // out again, so repeated queuing does not pile up states. A caller's old pointer may thus refer
  // to a newly started play.
  EXPECT_EQ(player->CrossFadeQueued("Open", 0.0f, ClipQueueMode::PLAY_NOW), copy);
}

TEST_F(ClipPlayerTest, HigherLayersOverrideAndMixingTransformsLimitACopy) {
  player->AddClip(Slide("Walk", "Door", 1.0f, 1.0f, 1.0f, ClipWrapMode::LOOP));
  auto wave = std::make_shared<MotionClip>(*Slide("Wave", "Door", 9.0f, 9.0f, 1.0f, ClipWrapMode::LOOP));
  ClipCurve lidCurve;
  lidCurve.path = "Lid";
  // No target is set, so this relies on the default being local position, as the check on the
  // lid's position shows.
  lidCurve.x = engine::AnimationCurve::Constant(0.0f, 1.0f, 7.0f);
  wave->curves.push_back(lidCurve);
  player->AddClip(wave);
  // An upper-body copy: only the lid and below.
  engine::ClipState* mix = player->AddClip(wave, "WaveLid");
  ASSERT_NE(mix, nullptr);
  mix->SetLayer(10);
  mix->AddMixingTransform(*lid);
  EXPECT_EQ(player->GetClip("WaveLid"), player->GetClip("Wave"));

  player->Play("Walk");
  player->Play("WaveLid");  // another layer: Walk keeps playing
  world.Step();
  EXPECT_TRUE(player->IsPlaying("Walk"));
  EXPECT_FLOAT_EQ(DoorX(), 1.0f);              // outside the copy's mixing transforms
  EXPECT_FLOAT_EQ(lid->LocalPosition().x, 7.0f);

  // The layer has to change before Play. STOP_SAME_LAYER looks at the state's current layer, and
  // on Walk's layer it would stop Walk and leave WaveLid running.
  player->GetState("Wave")->SetLayer(10);
  player->Play("Wave", ClipPlayMode::STOP_SAME_LAYER);  // stops WaveLid on layer 10 only
  world.Step();
  EXPECT_FALSE(player->IsPlaying("WaveLid"));
  EXPECT_FLOAT_EQ(DoorX(), 9.0f);  // the higher layer at full weight wins
  // The higher layer takes its weight and leaves the remainder to the layer below: 0.5 × 9 + 0.5 ×
  // 1 = 5.
  player->GetState("Wave")->SetWeight(0.5f);
  world.Step();
  EXPECT_FLOAT_EQ(DoorX(), 5.0f);  // half of it, the rest to Walk

  // STOP_ALL crosses layers, so Wave ends although Walk plays on a lower one.
  player->Play("Walk", ClipPlayMode::STOP_ALL);
  EXPECT_FALSE(player->IsPlaying("Wave"));
}

TEST_F(ClipPlayerTest, SampleAppliesWithoutAdvancing) {
  player->AddClip(Slide("Open", "Door", 0.0f, 2.0f));
  player->Play("Open");
  // Sets the time to a quarter of a one-second clip. Sample writes that pose, x = 0.5, without a
  // world step, and the time must still be 0.25 afterwards.
  player->GetState("Open")->SetNormalizedTime(0.25f);
  player->Sample();
  EXPECT_NEAR(DoorX(), 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(player->GetState("Open")->Time(), 0.25f);
}

TEST_F(ClipPlayerTest, PlaysTheDefaultClipBeforeTheFirstFrame) {
  // Designer clips become states at creation, as a document builder makes them.
  engine::SceneObject& sleeper = world.CreateObjectAsleep("Gate2", nullptr);
  world.CreateObjectAsleep("Door", &sleeper.GetTransform());
  auto& q = sleeper.AddComponent<ClipPlayer>();
  q.clips.push_back(*Slide("Rise", "Door", 0.0f, 1.0f));
  q.clip = "Rise";
  world.Awaken(sleeper);
  EXPECT_EQ(q.ClipCount(), 1);
  world.Step();
  EXPECT_TRUE(q.IsPlaying("Rise"));
  // Changed after the original has started, so it affects just the copy made next. That copy must
  // carry the setting over and end up with one clip, not a second from building its states again.
  q.playAutomatically = false;
  engine::SceneObject& copy = world.Instantiate(sleeper);
  world.Step();
  EXPECT_EQ(copy.GetComponent<ClipPlayer>()->ClipCount(), 1);
  EXPECT_FALSE(copy.GetComponent<ClipPlayer>()->IsPlaying());
}

TEST_F(ClipPlayerTest, MissingClipsAndChildrenAreLogged) {
  engine::LogCapture log;
  EXPECT_FALSE(player->Play("Nothing"));
  EXPECT_EQ(player->CrossFadeQueued("Nothing"), nullptr);
  EXPECT_EQ(player->AddClip(nullptr, "Empty"), nullptr);
  // Adding a clip does not fail for a path that leads nowhere. The error comes once it is played
  // and stepped, and it is the fourth, after the unknown name in Play, the unknown name in the
  // queue and the null clip.
  player->AddClip(Slide("Ghost", "NoSuchChild", 0.0f, 1.0f));
  player->Play("Ghost");
  world.Step();
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 4);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "missing child 'NoSuchChild'"), 1);
}

}  // namespace
