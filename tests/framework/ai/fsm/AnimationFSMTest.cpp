/*
 * Drives AnimationFSM frame by frame and checks which state it is in, what the clip player plays
 * and in which order the state events fire. Most tests build a Soldier, let the first Step start
 * the machine in its default state, and then request transfers or let clips run out. The set-up is
 * read at that first Step, so changes to states or clips have to be made before it. The last test
 * builds the same kind of machine from a JSON document instead.
 */
#include "framework/ai/fsm/AnimationFSM.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ai/fsm/FsmTypes.h"

namespace Daruvex::AI::FSM {
namespace {

using Trace = std::vector<std::string>;

struct ClipSpec {
  const char* name;
  float length;
  bool loop;
  int level;
};

// Idle and Walk loop on level 0; Aim (0.75 s) and Shoot (0.5 s) play once on level 1; Hit
// (0.25 s) once on level 2.
const ClipSpec kSoldierClips[] = {
    {"Idle", 1.0f, true, 0}, {"Walk", 1.0f, true, 0}, {"Aim", 0.75f, false, 1},
    {"Shoot", 0.5f, false, 1}, {"Hit", 0.25f, false, 2},
};

// A soldier with a clip player and a machine over its clips, every state event traced. Nothing
// runs until the first Step.
struct Soldier {
  // The frame delta of 0.125 s and the clip lengths are sums of powers of two, so times add up
  // without rounding. Loop and level are given to the states alone, not to the clips or the
  // player, so the wrap modes and layers checked later show what the machine passed on.
  explicit Soldier(const std::vector<ClipSpec>& clips, std::string defaultClip = "Idle") {
    world.SetFrameDelta(0.125f);
    player.playAutomatically = false;
    for (const ClipSpec& c : clips) {
      auto clip = std::make_shared<engine::MotionClip>();
      clip->name = c.name;
      clip->length = c.length;
      player.AddClip(clip);
      AnimationFSMState s;
      s.clip = c.name;
      s.loop = c.loop;
      s.level = c.level;
      fsm.states.push_back(std::move(s));
    }
    fsm._anim = &player;
    fsm.defaultClip = std::move(defaultClip);
    for (AnimationFSMState& s : fsm.states) TraceEvents(s);
  }
  // The listeners hold a copy of the clip name, not a reference to the state, so they stay valid
  // if the states vector reallocates. They do hold this, so a Soldier must stay where it was
  // built.
  void TraceEvents(AnimationFSMState& s) {
    const std::string name = s.clip;
    s.onEnter.AddListener([this, name] { trace.push_back("enter " + name); });
    s.onExit.AddListener([this, name] { trace.push_back("exit " + name); });
    s.onComplete.AddListener([this, name] { trace.push_back("complete " + name); });
  }
  std::string Current() { return fsm.CurrentState() ? fsm.CurrentState()->clip : std::string("none"); }
  float Now() const { return world.GetClock().TimeSinceSceneLoad(); }

  engine::World world;
  engine::SceneObject& object = world.CreateObject("Soldier");
  engine::ClipPlayer& player = object.AddComponent<engine::ClipPlayer>();
  AnimationFSM& fsm = object.AddComponent<AnimationFSM>();
  Trace trace;
};

const std::vector<ClipSpec> kClips(std::begin(kSoldierClips), std::end(kSoldierClips));

TEST(AnimationFSMTest, StartsInTheDefaultStateWithEachClipSetUp) {
  Soldier s(kClips);
  s.world.Step();
  EXPECT_EQ(s.trace, Trace{"enter Idle"});
  EXPECT_EQ(s.Current(), "Idle");
  EXPECT_EQ(s.fsm.GetDefaultState(), &s.fsm.states[0]);
  EXPECT_TRUE(s.player.IsPlaying("Idle"));
  EXPECT_EQ(s.player.GetState("Walk")->WrapMode(), engine::ClipWrapMode::LOOP);
  EXPECT_EQ(s.player.GetState("Shoot")->WrapMode(), engine::ClipWrapMode::ONCE);
  EXPECT_EQ(s.player.GetState("Shoot")->Layer(), 1);
  EXPECT_EQ(s.player.GetState("Hit")->Layer(), 2);
}

// Each case starts from a fresh Soldier, so no level or fade carries over from the case before. A
// refused transfer must return false, keep the current state and fire no event at all.
TEST(AnimationFSMTest, AStateGivesWayOnlyToOneOfTheSameOrAHigherLevel) {
  struct Case {
    const char* from;
    const char* to;
    bool changes;
  };
  const Case cases[] = {
      {"Idle", "Walk", true},    // same level
      {"Idle", "Idle", false},   // the current clip
      {"Shoot", "Walk", false},  // lower
      {"Shoot", "Aim", true},    // same level, another clip
      {"Shoot", "Hit", true},    // higher
      {"Hit", "Shoot", false},
      {"Idle", "Fly", false},    // no such state
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    Soldier s(kClips);
    s.world.Step();
    // The machine is already in Idle after the first Step, and asking for the current clip is
    // refused, so the ASSERT would fail for the cases that start there.
    if (std::string(c.from) != "Idle") {
      ASSERT_TRUE(s.fsm.TransferTo(c.from));
    }
    s.trace.clear();
    EXPECT_EQ(s.fsm.TransferTo(c.to), c.changes);
    EXPECT_EQ(s.Current(), c.changes ? c.to : c.from);
    // The parentheses keep the preprocessor from taking the commas inside the braces as separators
    // of macro arguments.
    EXPECT_EQ(s.trace, c.changes ? (Trace{"exit " + std::string(c.from), "enter " + std::string(c.to)}) : Trace{});
  }
}

TEST(AnimationFSMTest, EnteringAStateCrossFadesToItsClipAndStopsTheOthers) {
  Soldier s(kClips);
  s.world.Step();
  // Half the 0.1 s fade per frame: after one Step, Walk's weight is 0.05 / 0.1 = 0.5.
  s.world.SetFrameDelta(0.05f);
  ASSERT_TRUE(s.fsm.TransferTo("Walk"));
  EXPECT_TRUE(s.player.IsPlaying("Walk"));
  s.world.Step();
  EXPECT_NEAR(s.player.GetState("Walk")->Weight(), 0.5f, 1e-4f);
  EXPECT_TRUE(s.player.IsPlaying("Idle")) << "still fading out";
  s.world.StepFrames(2);  // past the 0.1 s fade
  EXPECT_FALSE(s.player.IsPlaying("Idle"));
}

TEST(AnimationFSMTest, AOneOffStateCompletesAfterItsClipLength) {
  Soldier s(kClips);
  // Shoot is entered some frames after the scene load, so a machine that timed the clip from the
  // load instead of from the entry would complete too early.
  s.world.StepFrames(3);
  const float entered = s.Now();
  ASSERT_TRUE(s.fsm.TransferTo("Shoot"));
  s.trace.clear();
  float completedAt = -1.0f;
  // Shoot's 0.5 s take four frames. The bound of 8 ends the loop if the state never completes;
  // completedAt then stays at -1 and the check below fails.
  for (int i = 0; i < 8 && completedAt < 0.0f; ++i) {
    s.world.Step();
    if (s.Current() == "Idle") completedAt = s.Now();
  }
  EXPECT_FLOAT_EQ(completedAt - entered, 0.5f);
  // Completion is announced last, when the default state has already been entered, so an
  // onComplete listener finds the machine in Idle, not in Shoot. Shoot's level 1 does not hold
  // back this return to level 0, though it would refuse a TransferTo("Idle").
  EXPECT_EQ(s.trace, (Trace{"exit Shoot", "enter Idle", "complete Shoot"}));
  EXPECT_TRUE(s.player.IsPlaying("Idle"));
}

TEST(AnimationFSMTest, ALoopingStateStaysAndAOneOffDefaultRestartsItself) {
  Soldier walking(kClips);
  walking.world.Step();
  ASSERT_TRUE(walking.fsm.TransferTo("Walk"));
  walking.world.StepFrames(40);  // 5 s, five clip lengths
  EXPECT_EQ(walking.Current(), "Walk");
  EXPECT_EQ(walking.trace, (Trace{"enter Idle", "exit Idle", "enter Walk"}));

  // Here the one-off state is also the default, so each completion leads back into itself.
  // TransferTo would refuse that as a move to the current clip.
  Soldier blinking({{"Blink", 0.25f, false, 0}}, "Blink");
  blinking.world.Step();
  const float start = blinking.Now();
  blinking.world.StepFrames(8);
  // Eight frames of 0.125 s are 1 s, which holds four blinks of 0.25 s. The 1e-4 keeps floor from
  // dropping to 3 if the quotient falls just short of 4.
  const int completions = static_cast<int>(std::floor((blinking.Now() - start) / 0.25f + 1e-4f));
  EXPECT_EQ(completions, 4);
  Trace expected{"enter Blink"};
  for (int i = 0; i < completions; ++i) {
    expected.insert(expected.end(), {"exit Blink", "enter Blink", "complete Blink"});
  }
  EXPECT_EQ(blinking.trace, expected);
}

// A fault that leaves no usable default state disables the machine, while a fault in another state
// costs only that state.
TEST(AnimationFSMTest, BrokenSetUpsAreLogged) {
  struct Case {
    const char* name;
    std::function<void(Soldier&)> breakIt;
    const char* error;
    bool staysEnabled;
  };
  const Case cases[] = {
      {"no clip player", [](Soldier& s) { s.fsm._anim = nullptr; }, "no clip player; disabled", false},
      {"no state of the default clip", [](Soldier& s) { s.fsm.defaultClip = "Sleep"; },
       "no state of the default clip 'Sleep'; disabled", false},
      {"the default clip missing from the player", [](Soldier& s) { s.player.RemoveClip("Idle"); },
       "no state of the default clip 'Idle'; disabled", false},
      {"a state of a clip the player lacks",
       [](Soldier& s) {
         s.fsm.states.emplace_back();
         s.fsm.states.back().clip = "Fly";
       },
       "the clip player has no clip 'Fly'; its state is left out", true},
      {"two states of one clip",
       [](Soldier& s) {
         s.fsm.states.emplace_back();
         s.fsm.states.back().clip = "Walk";
         s.fsm.states.back().level = 5;
       },
       "a second state of clip 'Walk' is left out", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    Soldier s(kClips);
    // The fault has to go in between construction and the first frame, because the machine checks
    // its set-up when it starts.
    c.breakIt(s);
    s.world.StepFrames(2);
    // Two frames have run, so a count of 1 also shows that the error is not repeated on each
    // frame.
    EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, c.error), 1);
    EXPECT_EQ(s.fsm.Enabled(), c.staysEnabled);
    EXPECT_EQ(s.Current(), c.staysEnabled ? "Idle" : "none");
    if (c.staysEnabled) {
      // Fly is refused in both of these cases: in one its state was left out, in the other there
      // was none.
      EXPECT_FALSE(s.fsm.TransferTo("Fly"));
      ASSERT_TRUE(s.fsm.TransferTo("Walk"));
      // The second Walk state was given level 5, so level 0 proves that the earlier entry was
      // kept.
      EXPECT_EQ(s.fsm.CurrentState()->level, 0) << "the first state of the clip";
    }
  }
}

TEST(AnimationFSMTest, AMachineFromADocument) {
  engine::World world;
  engine::TypeRegistry types;
  engine::RegisterAnimationTypes(types);
  RegisterFsmTypes(types);
  const engine::Json doc = engine::Json::parse(R"({"root": {"name": "Guard", "components": [
    {"type": "ClipPlayer", "fields": {"playAutomatically": false,
      "clips": [{"name": "Idle", "length": 1}, {"name": "Wave", "length": 0.5}]}},
    {"type": "Daruvex.AI.FSM.AnimationFSM", "fields": {"_anim": {"path": "", "type": "ClipPlayer"},
      "defaultClip": "Idle", "states": [{"clip": "Idle", "loop": true}, {"clip": "Wave", "level": 1}]}}]}})");
  engine::DocumentBuilder builder(world, types);
  engine::SceneObject* root = builder.BuildTemplate(doc, "Guard.json", nullptr);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(builder.ErrorCount(), 0);
  auto* fsm = root->GetComponent<AnimationFSM>();
  ASSERT_NE(fsm, nullptr);
  // The empty path in the document's _anim reference leads to the ClipPlayer on the machine's own
  // object.
  EXPECT_EQ(fsm->Animation(), root->GetComponent<engine::ClipPlayer>());
  world.Step();
  ASSERT_TRUE(fsm->TransferTo("Wave"));
  EXPECT_FALSE(fsm->TransferTo("Idle")) << "level 1 over level 0";
  // Wave has no loop field and returns to Idle by itself after its 0.5 s. The 40 frames must last
  // longer than that, so this relies on a default frame delta above 0.0125 s.
  world.StepFrames(40);
  EXPECT_EQ(fsm->CurrentState()->clip, "Idle");
}

}  // namespace
}  // namespace Daruvex::AI::FSM
