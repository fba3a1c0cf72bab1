// Transitions: conditions, exit times, any-state transitions, triggers and behaviour hook order.
#include <functional>

#include "AnimatorFixture.h"
#include "engine/core/Log.h"

namespace test {
namespace {

using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AnimatorParameterKind;
using engine::ConditionMode;

// Each case has one transition, from Idle to Walk with no fade. It must stay quiet for 20 steps
// while its condition is not met, then fire in the first step after it is.
TEST_F(AnimatorTest, TransitionsFireOnTheirConditionsAndExitTimes) {
  struct Case {
    const char* name;
    std::function<engine::AnimatorTransition()> transition;
    std::function<void(engine::Animator&)> notEnough;  // leaves the animator in Idle
    std::function<void(engine::Animator&)> enough;     // then one step moves it to Walk
  };
  auto cond = [](ConditionMode mode, const char* p, float th) {
    engine::AnimatorTransition t;
    t.destination = "Walk";
    t.conditions.push_back({mode, p, th});
    return t;
  };
  // The comparisons are strict, so the values that must not fire sit right on the threshold:
  // GREATER 2 stays quiet at 2 and fires at 3, and LESS 0.5 stays quiet at 0.5 and fires at 0.25.
  const Case cases[] = {
      {"trigger", [] { return OnTrigger("Walk", "Go"); }, [](auto&) {}, [](auto& a) { a.SetTrigger("Go"); }},
      {"int equals", [&] { return cond(ConditionMode::EQUALS, "Mode", 2); }, [](auto& a) { a.SetInteger("Mode", 1); },
       [](auto& a) { a.SetInteger("Mode", 2); }},
      {"int greater", [&] { return cond(ConditionMode::GREATER, "Mode", 2); },
       [](auto& a) { a.SetInteger("Mode", 2); }, [](auto& a) { a.SetInteger("Mode", 3); }},
      {"int not equal", [&] { return cond(ConditionMode::NOT_EQUAL, "Mode", 0); }, [](auto&) {},
       [](auto& a) { a.SetInteger("Mode", -1); }},
      {"float less", [&] { return cond(ConditionMode::LESS, "Moving", 0.5f); },
       [](auto& a) { a.SetFloat("Moving", 0.5f); }, [](auto& a) { a.SetFloat("Moving", 0.25f); }},
      {"bool if", [&] { return cond(ConditionMode::IF, "Crouch", 0); }, [](auto&) {},
       [](auto& a) { a.SetBool("Crouch", true); }},
      {"bool if not", [&] { return cond(ConditionMode::IF_NOT, "Armed", 0); },
       [](auto& a) { a.SetBool("Armed", true); }, [](auto& a) { a.SetBool("Armed", false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimatorController ctrl;
    ctrl.parameters = {Param("Go", AnimatorParameterKind::TRIGGER), Param("Mode", AnimatorParameterKind::INT),
                       Param("Moving", AnimatorParameterKind::FLOAT), Param("Crouch", AnimatorParameterKind::BOOL),
                       Param("Armed", AnimatorParameterKind::BOOL)};
    ctrl.parameters[2].defaultFloat = 1.0f;
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("Idle", 1.0f, true), MakeState("Walk", 1.0f, true)};
    base.states[0].transitions.push_back(c.transition());
    ctrl.layers.push_back(base);
    Use(ctrl);

    // This has to come before the first step: the IF_NOT case would fire at once if Armed were not
    // already true.
    c.notEnough(*animator);
    world.StepFrames(20);
    EXPECT_EQ(Current(), "Idle");
    c.enough(*animator);
    world.Step();
    EXPECT_EQ(Current(), "Walk");
  }
}

TEST_F(AnimatorTest, ExitTimeOfANonLoopingStateFiresWhenItsTimeReachesIt) {
  AnimatorController ctrl;
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("Jump", 1.0f), MakeState("Land", 1.0f)};
  base.states[0].transitions.push_back(AtExitTime("Land", 0.75f));
  ctrl.layers.push_back(base);
  Use(ctrl);

  // Five steps of 0.125 fall short of the exit time. The sixth lands exactly on 0.75, and reaching
  // the time is enough; it need not be passed.
  world.StepFrames(5);  // 0.625
  EXPECT_EQ(Current(), "Jump");
  world.Step();  // 0.75
  EXPECT_EQ(Current(), "Land");
  // A state entered by a transition starts at 0 and does not advance in that step, unlike one
  // started by Play.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, ExitTimeWithAConditionWaitsForBoth) {
  // Non-looping: once past the exit time the condition alone decides. Looping: the condition must
  // hold in the step in which the time passes the exit time of some loop.
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "non-looping");
    AnimatorController ctrl;
    ctrl.parameters = {Param("Ready", AnimatorParameterKind::BOOL)};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("A", 1.0f, loop), MakeState("B")};
    // Adding a condition does not replace the exit time: both must agree before the transition
    // fires.
    auto t = AtExitTime("B", 0.5f);
    t.conditions.push_back({ConditionMode::IF, "Ready", 0});
    base.states[0].transitions.push_back(t);
    ctrl.layers.push_back(base);
    Use(ctrl);

    world.StepFrames(6);  // 0.75: past the exit time, not ready
    EXPECT_EQ(Current(), "A");
    animator->SetBool("Ready", true);
    world.Step();  // 0.875
    // This step runs from 0.75 to 0.875. The non-looping state is past 0.5 for good, so the
    // condition alone lets it go. The looping one passed 0.5 two steps or more ago and has to wait
    // for 1.5.
    EXPECT_EQ(Current(), loop ? "A" : "B");
    if (loop) {
      world.StepFrames(4);  // 1.375: not yet at 1.5
      EXPECT_EQ(Current(), "A");
      // This step goes from 1.375 to 1.5 and so reaches the exit time of the second loop while
      // Ready holds.
      world.Step();  // 1.5
      EXPECT_EQ(Current(), "B");
    }
  }
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesIt) {
  AnimatorController ctrl;
  ctrl.parameters = {Param("Go", AnimatorParameterKind::TRIGGER), Param("Shoot", AnimatorParameterKind::TRIGGER)};
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("Idle", 1.0f, true), MakeState("Aim", 1.0f, true), MakeState("Fire", 1.0f)};
  // The fade lasts 0.5 s, four steps after the one that starts it, which leaves room to look at
  // Shoot while it runs.
  base.states[0].transitions.push_back(OnTrigger("Aim", "Go", 0.5f));
  base.states[1].transitions.push_back(OnTrigger("Fire", "Shoot"));
  ctrl.layers.push_back(base);
  Use(ctrl);

  animator->SetTrigger("Shoot");  // no transition out of Idle uses it
  world.StepFrames(10);
  // Ten steps did not wear the trigger out: time does not clear it, only a transition that uses it
  // or a reset.
  EXPECT_TRUE(animator->GetBool("Shoot"));
  EXPECT_EQ(Current(), "Idle");

  animator->SetTrigger("Go");
  world.Step();
  // The trigger is spent when the transition starts, not when its fade ends.
  EXPECT_FALSE(animator->GetBool("Go"));  // consumed by the transition that fired
  EXPECT_TRUE(animator->IsInTransition(0));
  world.StepFrames(3);  // still in the 0.5 s transition: nothing else is checked
  EXPECT_TRUE(animator->GetBool("Shoot"));
  // The fade's last step makes Aim current but does not yet test Aim's own transitions, so Shoot
  // survives it and Fire follows one step later.
  world.Step();  // the transition ends: Aim
  EXPECT_EQ(Current(), "Aim");
  EXPECT_TRUE(animator->GetBool("Shoot"));
  world.Step();
  EXPECT_EQ(Current(), "Fire");
  EXPECT_FALSE(animator->GetBool("Shoot"));

  animator->SetTrigger("Go");
  // A reset clears the trigger with no transition involved and without waiting for a step.
  animator->ResetTrigger("Go");
  EXPECT_FALSE(animator->GetBool("Go"));
}

// Sets the trigger again when its state is entered.
class Retrigger : public engine::StateBehaviour {
 public:
  // This runs in the middle of a step, after the trigger was used by the transition that led here,
  // so it shows whether the clean-up of used triggers wipes out a later set.
  void OnEnter(engine::Animator& a, const engine::StateInfo&, int) override { a.SetTrigger("Shoot"); }
};

TEST_F(AnimatorTest, EveryLayerSeesATriggerInTheStepThatUsesIt) {
  AnimatorController ctrl;
  ctrl.parameters = {Param("Shoot", AnimatorParameterKind::TRIGGER)};
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("Idle", 1.0f, true), MakeState("Fire", 1.0f, true)};
  base.states[0].transitions.push_back(OnTrigger("Fire", "Shoot"));
  AnimatorLayer upper;
  upper.name = "Shoot";
  upper.states = {MakeState("Null", 1.0f, true), MakeState("Aim", 1.0f, true), MakeState("B", 1.0f, true)};
  upper.states[0].transitions.push_back(OnTrigger("Aim", "Shoot"));
  upper.states[1].behaviours.push_back({"Retrigger", [] { return std::make_unique<Retrigger>(); }});
  // Aim can leave on the same trigger its own behaviour sets, which would lead straight on to B if
  // one step could take two transitions in a layer.
  upper.states[1].transitions.push_back(OnTrigger("B", "Shoot"));
  ctrl.layers = {base, upper};
  Use(ctrl);
  world.Step();
  animator->SetTrigger("Shoot");
  world.Step();
  // The base layer steps first and uses the trigger, yet the upper layer's transition on it fires
  // too. If the first use hid the trigger from later layers, Null would still be current below.
  EXPECT_EQ(Current(0), "Fire");
  EXPECT_EQ(Current(1), "Aim");
  // Aim's behaviour set it again after it was used in that step: it stays for the next one.
  EXPECT_TRUE(animator->GetBool("Shoot"));
  world.Step();
  EXPECT_EQ(Current(1), "B");
  // B has no behaviour to set it again, so this use leaves the trigger clear.
  EXPECT_FALSE(animator->GetBool("Shoot"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndRespectTransitionToSelf) {
  for (bool toSelf : {false, true}) {
    SCOPED_TRACE(toSelf ? "can transition to self" : "cannot transition to self");
    // The journal is shared by both rounds, so the enters of the first must not be counted in the
    // second.
    hooks.Clear();
    AnimatorController ctrl;
    ctrl.parameters = {Param("Injury", AnimatorParameterKind::TRIGGER), Param("Go", AnimatorParameterKind::TRIGGER)};
    AnimatorLayer base;
    base.name = "Base";
    base.states = {MakeState("Idle", 1.0f, true), MakeState("Walk", 1.0f, true), MakeState("Hit", 1.0f, true)};
    Watch(base.states[2], "Hit");
    base.states[0].transitions.push_back(OnTrigger("Walk", "Go"));
    // Competes with the any-state transition for the same trigger. It would lead to Walk, so
    // ending up in Hit shows which one was tried first.
    base.states[0].transitions.push_back(OnTrigger("Walk", "Injury"));
    auto any = OnTrigger("Hit", "Injury");
    any.canTransitionToSelf = toSelf;
    base.anyStateTransitions.push_back(any);
    ctrl.layers.push_back(base);
    Use(ctrl);

    world.Step();
    animator->SetTrigger("Injury");  // Idle's own transition on it loses to the any-state one
    world.Step();
    EXPECT_EQ(Current(), "Hit");
    EXPECT_FALSE(animator->GetBool("Injury"));

    // Hit has no transitions of its own, so this one can be used by the any-state transition
    // alone, and its destination is the state already playing.
    animator->SetTrigger("Injury");
    world.Step();
    EXPECT_EQ(Current(), "Hit");
    int enters = 0;
    for (const auto& l : hooks.lines) enters += l == "Hit:enter" ? 1 : 0;
    // Hit is current in both rounds, so the name cannot tell them apart. With transitions to self
    // allowed, the second trigger begins another visit and makes two enters; otherwise there is
    // just the first.
    EXPECT_EQ(enters, toSelf ? 2 : 1);
    // Skipped, the trigger stays set.
    EXPECT_EQ(animator->GetBool("Injury"), !toSelf);
  }
}

TEST_F(AnimatorTest, BehaviourHooksRunInOrderAcrossATransition) {
  AnimatorController ctrl;
  ctrl.parameters = {Param("Go", AnimatorParameterKind::TRIGGER)};
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("A", 1.0f, true), MakeState("B", 1.0f, true)};
  Watch(base.states[0], "A");
  Watch(base.states[1], "B");
  base.states[0].transitions.push_back(OnTrigger("B", "Go", 0.25f));  // two steps
  ctrl.layers.push_back(base);
  Use(ctrl);

  world.Step();
  world.Step();
  // The step that enters a state runs enter and move; the update hook starts with the step after.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"A:enter", "A:move", "A:update", "A:move"}));
  hooks.Clear();

  animator->SetTrigger("Go");
  world.Step();  // the transition starts: A stays the state, B is entered at its start
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("B"));
  // The incoming state is entered but not advanced in the starting step, and the fade's own
  // progress begins with the next one.
  EXPECT_FLOAT_EQ(animator->GetNextStateInfo(0).normalizedTime, 0.0f);
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"A:update", "B:enter", "A:move", "B:move"}));
  world.Step();  // both play: the old state's hooks first
  // One step into the fade: 0.125 s of 0.25 s is 0.5, and B has played for 0.125 of its 1 s.
  EXPECT_FLOAT_EQ(animator->GetTransitionInfo(0).normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(animator->GetNextStateInfo(0).normalizedTime, 0.125f);
  world.Step();  // the transition ends: A is left, B steps on
  EXPECT_FALSE(animator->IsInTransition(0));
  world.Step();
  // Read by step, this is four lines for the start, four for the middle, three for the end and two
  // after it. In the ending step A gets its exit in place of an update, while B is updated without
  // a second enter, having been entered when the fade began.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"A:update", "B:enter", "A:move", "B:move", "A:update", "B:update",
                                                   "A:move", "B:move", "A:exit", "B:update", "B:move", "B:update",
                                                   "B:move"}));
  EXPECT_EQ(Current(), "B");
  // B gained nothing in the starting step and 0.125 in each of the three since, which makes 0.375.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.375f);  // B ran during the fade
  // With no transition running, there is no next state and its info is all zero.
  EXPECT_EQ(animator->GetNextStateInfo(0).length, 0.0f);
}

TEST_F(AnimatorTest, ATransitionToItselfOrADroppedOneEndsTheVisitItBegan) {
  AnimatorController ctrl;
  ctrl.parameters = {Param("Again", AnimatorParameterKind::TRIGGER), Param("Go", AnimatorParameterKind::TRIGGER)};
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("A", 1.0f, true), MakeState("B", 1.0f, true), MakeState("C", 1.0f, true)};
  Watch(base.states[0], "A");
  Watch(base.states[1], "B");
  Watch(base.states[2], "C");
  base.states[0].transitions.push_back(OnTrigger("B", "Go", 0.25f));
  // Being an any-state transition, this one can fire while A is current and lead back to A with a
  // fade of two steps.
  auto again = OnTrigger("A", "Again", 0.25f);
  base.anyStateTransitions.push_back(again);
  ctrl.layers.push_back(base);
  Use(ctrl);
  world.Step();
  hooks.Clear();

  // To itself: the old visit ends as the new one begins, and only the new one plays on.
  animator->SetTrigger("Again");
  world.StepFrames(3);
  // The first four lines are the starting step, where exit comes before enter. The next two steps
  // hold a single update and move each, so the old visit is not played alongside the new one, and
  // the fade's end adds no second exit.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"A:update", "A:exit", "A:enter", "A:move", "A:update", "A:move",
                                                   "A:update", "A:move"}));
  EXPECT_FALSE(animator->IsInTransition(0));
  hooks.Clear();

  // A play from code in the middle of a blend leaves both states it played.
  animator->SetTrigger("Go");
  world.Step();
  // At this point A is current and B has been entered by the fade, so both have a visit that must
  // be closed.
  animator->Play("C", 0);
  world.Step();
  // The last four lines are the play's step. Both exits come before C's enter, the current state's
  // first, and neither A nor B is updated again.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"A:update", "B:enter", "A:move", "B:move", "A:exit", "B:exit",
                                                   "C:enter", "C:move"}));
  EXPECT_EQ(Current(), "C");
  EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorTest, LayersStepInOrderAndMoveHooksFollowAllUpdates) {
  AnimatorController ctrl;
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("A", 1.0f, true)};
  Watch(base.states[0], "A");
  AnimatorLayer upper;
  upper.name = "Upper";
  upper.states = {MakeState("B", 1.0f, true)};
  Watch(upper.states[0], "B");
  ctrl.layers = {base, upper};
  Use(ctrl);
  world.Step();
  world.Step();
  // Hooks are grouped by kind across layers: every layer finishes its enters or updates before the
  // first move hook runs. A's move hook can therefore count on B's state having been stepped.
  EXPECT_EQ(hooks.lines, (std::vector<std::string>{"A:enter", "B:enter", "A:move", "B:move", "A:update", "B:update",
                                                   "A:move", "B:move"}));
}

class CountingBehaviour : public engine::StateBehaviour {
 public:
  // Counts constructions. The reference is used here and not kept.
  explicit CountingBehaviour(int& made) { ++made; }
};

TEST_F(AnimatorTest, BehavioursAreMadeOncePerAnimator) {
  int made = 0;
  AnimatorController ctrl;
  AnimatorLayer base;
  base.name = "Base";
  base.states = {MakeState("A", 1.0f, true), MakeState("B", 1.0f, true)};
  base.states[0].behaviours.push_back({"Counting", [&made] { return std::make_unique<CountingBehaviour>(made); }});
  base.states[1].behaviours.push_back({"Counting", [&made] { return std::make_unique<CountingBehaviour>(made); }});
  ctrl.layers.push_back(base);
  Use(ctrl);
  // Both instances exist before any step, though B has not been entered: they are made when the
  // controller is set, not on a state's first visit.
  EXPECT_EQ(made, 2);
  animator->Play("B");
  world.StepFrames(3);
  animator->Play("A");
  world.StepFrames(3);
  // Leaving and re-entering states reuses the same instances, so a behaviour's fields last from
  // one visit to the next.
  EXPECT_EQ(made, 2);

  engine::SceneObject& copy = world.Instantiate(animator->GetSceneObject());
  // Two more are made during Instantiate itself, before the copy takes a step. The controller, by
  // contrast, is shared, as the last check shows.
  EXPECT_EQ(made, 4);  // the copy has instances of its own
  ASSERT_NE(copy.GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(copy.GetComponent<engine::Animator>()->Controller(), animator->Controller());
}

TEST_F(AnimatorTest, BrokenTransitionsAreLoggedAndDropped) {
  // The capture has to start before Use, because the checks are made, and the errors logged, when
  // the controller is set.
  engine::LogCapture log;
  AnimatorController ctrl;
  ctrl.name = "Broken";
  ctrl.parameters = {Param("Go", AnimatorParameterKind::TRIGGER)};
  AnimatorLayer base;
  base.name = "Base";
  // An unknown default state is reported, and the layer starts in its first state, A.
  base.defaultState = "Nowhere";
  base.states = {MakeState("A", 1.0f, true), MakeState("B", 1.0f, true)};
  base.states[0].transitions.push_back(OnTrigger("Missing", "Go"));
  base.states[0].transitions.push_back(OnTrigger("B", "NoSuchParameter"));
  auto greaterOnTrigger = OnTrigger("B", "Go");
  // A comparison makes no sense for a trigger, so this transition is dropped although its
  // parameter and destination both exist.
  greaterOnTrigger.conditions[0].mode = ConditionMode::GREATER;
  base.states[0].transitions.push_back(greaterOnTrigger);
  engine::AnimatorTransition bare;
  bare.destination = "B";
  base.states[0].transitions.push_back(bare);
  // The sound transition comes last, so it can be reached only if the four broken ones before it
  // do not get in its way.
  base.states[0].transitions.push_back(OnTrigger("B", "Go"));
  ctrl.layers.push_back(base);
  Use(ctrl);
  // Each mistake is logged once, with the offending name where it has one, and all five messages
  // are there before the first step.
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "unknown state 'Missing'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "unknown parameter 'NoSuchParameter'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "neither conditions nor an exit time"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "unknown default state 'Nowhere'"), 1);
  EXPECT_EQ(log.CountContaining(engine::LogKind::ERROR, "tests TRIGGER parameter 'Go' with GREATER"), 1);

  EXPECT_EQ(Current(), "A");
  world.StepFrames(3);
  // Having no conditions does not count as having them all met. If it did, the first step would
  // already have led to B.
  EXPECT_EQ(Current(), "A");  // the bare transition never fires
  animator->SetTrigger("Go");
  world.Step();
  EXPECT_EQ(Current(), "B");  // the good one still works
}

}  // namespace
}  // namespace test
