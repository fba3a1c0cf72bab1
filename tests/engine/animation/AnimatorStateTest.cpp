// States and layers: normalized time, plays, cross-fades, layer weights, parameters and bones.
#include "AnimatorFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace test {
namespace {

using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AnimatorParameterKind;

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneOnlyForLoopingStates) {
  struct Case {
    const char* name;
    bool loop;
    float length;
    float speed;
    float multiplier;  // value of the speed parameter
    float animatorSpeed;
    int steps;
    float expected;
  };
  const Case cases[] = {
      {"looping counts loops", true, 1.0f, 1.0f, 1.0f, 1.0f, 20, 2.5f},
      {"non-looping stops at 1", false, 1.0f, 1.0f, 1.0f, 1.0f, 20, 1.0f},
      {"length scales", true, 0.5f, 1.0f, 1.0f, 1.0f, 4, 1.0f},
      {"state speed and multiplier", true, 1.0f, 2.0f, 0.5f, 1.0f, 4, 0.5f},
      {"animator speed", true, 1.0f, 1.0f, 1.0f, 3.0f, 4, 1.5f},
      {"backwards stops at 0", false, 1.0f, -1.0f, 1.0f, 1.0f, 4, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatorController ctrl;
    ctrl.parameters = {Param("Rate", AnimatorParameterKind::FLOAT)};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("A", c.length, c.loop)};
    base.states[0].speed = c.speed;
    // The state looks its multiplier up by parameter name, so "Rate" has to be among the
    // controller's parameters.
    base.states[0].speedParameter = "Rate";
    ctrl.layers.push_back(base);
    Use(ctrl);
    // The parameter belongs to the controller, so it can be set once Use has installed that
    // controller.
    animator->SetFloat("Rate", c.multiplier);
    // All cases share one animator, so each sets the speed itself instead of inheriting the
    // previous case's.
    animator->SetSpeed(c.animatorSpeed);
    world.StepFrames(c.steps);
    const engine::StateInfo info = animator->GetCurrentStateInfo(0);
    EXPECT_FLOAT_EQ(info.normalizedTime, c.expected);
    EXPECT_EQ(info.loop, c.loop);
    EXPECT_FLOAT_EQ(info.length, c.length);
    // The info reports the parameter's value alone, not its product with the state's own speed:
    // the fourth case expects 0.5 here although its state runs at speed 2.
    EXPECT_FLOAT_EQ(info.speedMultiplier, c.multiplier);
  }
}

// Nothing is stepped here: the state info can be read as soon as the controller is set, and the
// time is still exactly the cycle offset.
TEST_F(AnimatorTest, StateInfoNamesHashesAndTags) {
  AnimatorController ctrl;
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("Idle", 2.0f, true)};
  base.states[0].tag = "Calm";
  base.states[0].cycleOffset = 0.25f;
  ctrl.layers.push_back(base);
  Use(ctrl);
  const engine::StateInfo info = animator->GetCurrentStateInfo(0);
  EXPECT_EQ(info.nameHash, engine::AnimatorHash("Idle"));
  // The full path joins the layer's name and the state's with a dot, and IsName accepts either
  // form.
  EXPECT_EQ(info.fullPathHash, engine::AnimatorHash("Base.Idle"));
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_TRUE(info.IsName("Base.Idle"));
  EXPECT_FALSE(info.IsName("Walk"));
  EXPECT_TRUE(info.IsTag("Calm"));
  // An empty tag is compared like any other text, so it does not match a state tagged "Calm".
  EXPECT_FALSE(info.IsTag(""));
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);  // the cycle offset
  EXPECT_FALSE(animator->GetCurrentStateInfo(5).IsName("Idle"));  // no such layer: all zero
}

// Gives its tests two layers that have already taken one step, so Idle stands at 0.125 and the
// journal is empty. Walk and Null are not watched, so entering or leaving them leaves no line in
// the journals compared below.
class PlayTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorController ctrl;
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("Idle", 1.0f, true), MakeState("Walk", 2.0f, true)};
    Watch(base.states[0], "Idle");
    AnimatorLayer shoot;
    shoot.name = "Shoot";
    shoot.defaultWeight = 0.3f;
    shoot.states = {MakeState("Null", 1.0f, true), MakeState("Aim", 1.0f, true)};
    Watch(shoot.states[1], "Aim");
    ctrl.layers = {base, shoot};
    Use(ctrl);
    // The first step runs Idle's enter and move hooks. Clearing after it keeps those lines out of
    // each test's expected journal.
    world.Step();
    hooks.Clear();
  }
};

TEST_F(PlayTest, PlayOnALayerSwitchesAtItsNextStep) {
  // The last argument is the normalized time to start at. The layer is given, so the base layer is
  // left alone.
  animator->Play("Aim", 1, 0.5f);
  EXPECT_EQ(Current(1), "Null");  // takes effect in the animation step
  world.Step();
  EXPECT_EQ(Current(1), "Aim");
  EXPECT_EQ(Current(0), "Idle");
  // The step that performs the play also advances the new state: 0.5 + 0.125 s / 1 s = 0.625.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(1).normalizedTime, 0.625f);

  // Layer -1 finds the layer that has the state; by hash works as by name.
  animator->Play(engine::AnimatorHash("Null"));
  world.Step();
  EXPECT_EQ(Current(1), "Null");
  // Aim gets no update at all: the step that enters a state does not update it, and the next step
  // leaves Aim before its update would run. Idle, on the other layer, is updated in both steps.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"Idle:update", "Aim:enter", "Idle:move", "Aim:move",
                                                   "Idle:update", "Aim:exit", "Idle:move"}));
}

TEST_F(PlayTest, PlayingTheCurrentStateRestartsOnlyWithATime) {
  world.StepFrames(3);
  hooks.Clear();
  animator->Play("Idle");
  world.Step();
  // Five steps since Idle was entered, one in SetUp, three above and this one, make 5 × 0.125 =
  // 0.625, so a play without a time did not touch the running state.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.625f);  // left running
  animator->Play("Idle", 0, 0.0f);
  world.Step();
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.125f);
  // Restarting is a full new visit: the second step runs exit and enter in place of the update,
  // then the move hook. The first play adds no exit or enter.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"Idle:update", "Idle:move", "Idle:exit", "Idle:enter",
                                                   "Idle:move"}));
}

// Each of the four calls fails for its own reason and adds one error: a state found on no layer, a
// state missing from the layer named, a layer that does not exist, and a cross-fade to an unknown
// state.
TEST_F(PlayTest, UnknownStatesAndLayersAreLoggedAndIgnored) {
  engine::LogCapture log;
  animator->Play("Dance");
  animator->Play("Aim", 0);  // Aim lives on layer 1
  animator->Play("Aim", 7);
  animator->CrossFade("Dance", 0.2f);
  // Plays take effect in a step, so the states have to be looked at after one to show that nothing
  // was left pending.
  world.Step();
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 4);
  EXPECT_EQ(Current(0), "Idle");
  EXPECT_EQ(Current(1), "Null");
}

TEST_F(PlayTest, LayerWeightsAndIndices) {
  EXPECT_EQ(animator->LayerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Shoot"), 1);
  EXPECT_EQ(animator->GetLayerIndex("PointerToTarget"), -1);
  EXPECT_EQ(animator->GetLayerName(1), "Shoot");
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.3f);
  animator->SetLayerWeight(1, 1.0f);
  // A weight reads back at once, without waiting for a step, and the step below does not bring
  // back the default of 0.3.
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  world.Step();
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  engine::LogCapture log;
  // Writing to a layer that does not exist logs an error and changes nothing; reading its weight
  // gives 0.
  animator->SetLayerWeight(2, 1.0f);
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 1);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0f);
}

TEST_F(PlayTest, CrossFadeMovesToTheStateAfterItsDuration) {
  struct Case {
    const char* name;
    bool fixed;
    float duration;
    int steps;  // steps of 1/8 s until the fade ends, counting the one that starts it
  };
  // Normalized durations are fractions of the source state's length (Idle: 1 s).
  const Case cases[] = {{"fixed 0.5 s", true, 0.5f, 4}, {"normalized 0.25", false, 0.25f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the second case back from Walk, where the first one ended, and starts Idle over.
    animator->Play("Idle", 0, 0.0f);
    world.Step();
    if (c.fixed) {
      animator->CrossFadeInFixedTime("Walk", c.duration, 0);
    } else {
      animator->CrossFade("Walk", c.duration);
    }
    // A fade asked for from code makes progress in the very step that starts it. Over 0.5 s the
    // steps read 0.25, 0.5 and 0.75, and the fourth ends it; 0.25 of Idle's 1 s is two steps, read
    // as 0.5 and then ended. Until the end, the source is still the current state.
    for (int i = 1; i < c.steps; ++i) {
      world.Step();
      EXPECT_EQ(Current(), "Idle");
      ASSERT_TRUE(animator->IsInTransition(0));
      EXPECT_TRUE(animator->GetTransitionInfo(0).fromCode);
      EXPECT_FLOAT_EQ(animator->GetTransitionInfo(0).normalizedTime, static_cast<float>(i) / c.steps);
    }
    world.Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    // Walk keeps the time it gathered while fading in: 4 × 0.125 / 2 = 0.25 in the first case and
    // 2 × 0.125 / 2 = 0.125 in the second.
    EXPECT_EQ(Current(), "Walk");
    // Walk (2 s long) ran during the fade.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, c.steps * 0.125f / 2.0f);
  }
}

TEST_F(PlayTest, RebindReturnsEveryLayerToItsDefaultState) {
  // Without a layer argument each play finds the layer that holds its state, so these two move
  // different layers.
  animator->Play("Walk");
  animator->Play("Aim");
  world.StepFrames(2);
  hooks.Clear();
  animator->Rebind();
  // Rebind runs the exit hooks at once, but the default state's enter hook waits for the next
  // step. Until then Idle is current at time 0 without having been entered.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"Aim:exit"}));
  EXPECT_EQ(Current(0), "Idle");
  EXPECT_EQ(Current(1), "Null");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
  world.Step();
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"Aim:exit", "Idle:enter", "Idle:move"}));
}

TEST_F(PlayTest, DisabledAnimatorHoldsStill) {
  animator->SetEnabled(false);
  world.StepFrames(4);
  // Still the 0.125 from SetUp. The time spent disabled is not caught up either: the first step
  // after enabling adds just one eighth.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.125f);
  animator->SetEnabled(true);
  world.Step();
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, ParametersByNameAndHashAgreeAndMistakesAreLoggedOnce) {
  AnimatorController ctrl;
  ctrl.parameters = {Param("AgentState", AnimatorParameterKind::INT), Param("AgentPose", AnimatorParameterKind::FLOAT),
                     Param("Dead", AnimatorParameterKind::TRIGGER), Param("Armed", AnimatorParameterKind::BOOL)};
  ctrl.parameters[1].defaultFloat = 0.5f;
  ctrl.parameters[3].defaultBool = true;
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("Idle")};
  ctrl.layers.push_back(base);
  Use(ctrl);

  EXPECT_FLOAT_EQ(animator->GetFloat("AgentPose"), 0.5f);
  EXPECT_TRUE(animator->GetBool(engine::AnimatorHash("Armed")));
  animator->SetInteger(engine::AnimatorHash("AgentState"), 2);
  EXPECT_EQ(animator->GetInteger("AgentState"), 2);
  animator->SetTrigger(engine::AnimatorHash("Dead"));
  // A trigger reads as a bool: true while it is set.
  EXPECT_TRUE(animator->GetBool("Dead"));
  EXPECT_TRUE(animator->HasParameter(engine::AnimatorHash("Dead")));
  EXPECT_FALSE(animator->HasParameter(engine::AnimatorHash("Moving")));

  engine::LogCapture log;
  // The same mistake repeated every frame would flood the log, so three calls leave one message.
  for (int i = 0; i < 3; ++i) animator->SetFloat("Moving", 1.0f);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "no parameter 'Moving'"), 1);
  // A setter of the wrong kind is refused, not converted: AgentState keeps the 2 it was given
  // above.
  animator->SetFloat("AgentState", 1.0f);  // an INT
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "parameter 'AgentState' is INT, not FLOAT"), 1);
  EXPECT_EQ(animator->GetInteger("AgentState"), 2);
  EXPECT_EQ(animator->GetFloat("Missing"), 0.0f);
}

TEST_F(AnimatorTest, ClipListHoldsEachClipOnce) {
  AnimatorController ctrl;
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("Idle", 2.0f), MakeState("Walk", 1.5f), MakeState("Null")};
  // A state without a clip name adds no entry to the list.
  base.states[2].clipName.clear();
  // The copied layer names the same two clips again, so a list built per state would hold four
  // entries instead of two.
  AnimatorLayer upper = base;
  upper.name = "Upper";
  ctrl.layers = {base, upper};
  Use(ctrl);
  ASSERT_EQ(animator->Clips().size(), 2u);
  EXPECT_EQ(animator->Clips()[0].name, "IdleClip");
  EXPECT_FLOAT_EQ(animator->Clips()[0].length, 2.0f);
  EXPECT_EQ(animator->Clips()[1].name, "WalkClip");
}

TEST_F(AnimatorTest, BoneLookUpFromTheBoneMap) {
  engine::SceneObject& body = animator->GetSceneObject();
  engine::SceneObject& hips = world.CreateObject("Hips", body.GetTransform());
  engine::SceneObject& head = world.CreateObject("Head", hips.GetTransform());
  engine::LogCapture log;
  animator->boneMap.push_back({});
  animator->boneMap.back().bone = "Hips";
  animator->boneMap.back().transform = &hips.GetTransform();
  animator->boneMap.push_back({});
  animator->boneMap.back().bone = "Head";
  animator->boneMap.back().transform = &head.GetTransform();
  animator->boneMap.push_back({});
  // This entry has a name that matches no human bone. It is reported when the map is read, and the
  // two good entries still work.
  animator->boneMap.back().bone = "Tail";
  animator->RefreshBones();
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "unknown bone 'Tail'"), 1);

  EXPECT_EQ(animator->GetBoneTransform(engine::HumanBone::HIPS), &hips.GetTransform());
  EXPECT_EQ(animator->GetBoneTransform(engine::HumanBone::HEAD), &head.GetTransform());
  EXPECT_EQ(animator->GetBoneTransform(engine::HumanBone::LEFT_FOOT), nullptr);

  // A copy of the character finds its own bones.
  engine::SceneObject& copy = world.Instantiate(body);
  auto* copied = copy.GetComponent<engine::Animator>();
  ASSERT_NE(copied, nullptr);
  // Its map must point into its own hierarchy. Had the references been copied as they were, this
  // would give the original's head.
  EXPECT_EQ(copied->GetBoneTransform(engine::HumanBone::HEAD), copy.GetTransform().Find("Hips/Head"));

  world.DestroyImmediate(head);
  // The look-up notices the destroyed transform by itself, without another RefreshBones.
  EXPECT_EQ(animator->GetBoneTransform(engine::HumanBone::HEAD), nullptr);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Asks its animator for a rebind the first two times its state is left, and for another
// controller on update.
class Meddler : public engine::StateBehaviour {
 public:
  // `exits` counts in a variable of the test's, so the count outlasts this instance. A null
  // `other` turns the controller swap off.
  Meddler(int& exits, std::shared_ptr<const engine::AnimatorController> other) : exits_(exits), other_(std::move(other)) {}
  void OnUpdate(engine::Animator& a, const engine::StateInfo&, int) override {
    if (other_) a.SetController(other_);
  }
  void OnExit(engine::Animator& a, const engine::StateInfo&, int) override {
    // The count goes up before the comparison, so exits 1 and 2 ask for a rebind and the third
    // does not. Without that limit, no play could ever get the animator out of this state.
    if (++exits_ <= 2) a.Rebind();
  }

 private:
  int& exits_;
  std::shared_ptr<const engine::AnimatorController> other_;
};

TEST_F(AnimatorTest, ControllerChangesAndRebindsFromBehavioursWaitForTheirHooksToEnd) {
  int exits = 0;
  int unused = 0;
  AnimatorController other;
  AnimatorLayer otherBase;
  otherBase.name = "Base";
  otherBase.states = {MakeState("C", 1.0f, true)};
  other.layers.push_back(otherBase);
  auto otherPtr = std::make_shared<const AnimatorController>(other);

  AnimatorController ctrl;
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("A", 1.0f, true), MakeState("B", 1.0f, true)};
  // A's instance rebinds but swaps nothing; B's carries the other controller and counts into
  // `unused`, so `exits` counts A's exits alone.
  base.states[0].behaviours.push_back({"Meddler", [&] { return std::make_unique<Meddler>(exits, nullptr); }});
  base.states[1].behaviours.push_back({"Meddler", [&] { return std::make_unique<Meddler>(unused, otherPtr); }});
  ctrl.layers.push_back(base);
  Use(ctrl);

  world.Step();
  animator->Rebind();  // A's exit asks for another rebind: it runs after, without recursion
  // The second rebind finds A reset but not entered again, so there is no visit to end and the
  // count stays at 1.
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(Current(), "A");
  // Enters A again; without this step the next play would have no visit to leave and no exit hook
  // to run.
  world.Step();
  animator->Play("B");
  world.Step();  // A left; the rebind it asks for waits for the end of the step and undoes the play
  EXPECT_EQ(exits, 2);
  EXPECT_EQ(Current(), "A");
  world.Step();
  animator->Play("B");
  world.Step();
  // The third exit asks for nothing, so this time the play stands.
  EXPECT_EQ(exits, 3);
  EXPECT_EQ(Current(), "B");
  world.Step();  // B's update swaps the controller after the step; its behaviours go then
  // The hook's own controller stays in place while its step runs. Once the step is over, the swap
  // is complete, with C current before any further step.
  EXPECT_EQ(animator->Controller(), otherPtr);
  EXPECT_EQ(Current(), "C");
}

}  // namespace
}  // namespace test
