// The conditions on alarms: anybody of a group alerted, the own character still fighting its
// target (and how long it waits for one in cover), anybody of a group checking something out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/AlertConditions.h"
#include "tests/game/world/ConditionWorld.h"

namespace worldtest {
namespace {

using engine::Vector3;
using InAlertNode = Daruvex::AI::BT::InAlert;

// The fixture's two characters are made anew for each test. Conditions run on the guard, and a
// test steers their result by writing the player's state directly.
class AlertConditionsTest : public ConditionWorld {
 protected:
  AlertConditionsTest() : guard(Character("Guard")), player(MakeMarksman(Vector3(0.0f, 0.0f, 20.0f))) {}

  // The player in cover since `seconds` ago.
  void DodgingFor(float seconds) {
    // Back-dates the start instead of stepping the world: with 1.9 the condition at once sees a
    // dodge that is 1.9 s old.
    player.agentState = AgentState::DODGE;
    player.SetDodgeStartTimer(Now() - seconds);
  }

  // Both references point at components the world owns, so a test that destroys characters must
  // make its own and leave these two alone.
  Npc& guard;
  Marksman& player;
};

TEST_F(AlertConditionsTest, InAlertHoldsWhileTheTargetFightsOnAndDropsOneLongInCover) {
  struct Case {
    const char* name;
    bool hasTarget;
    AgentState state;
    float dodgedFor;  // seconds in cover, for DODGE
    bool ignoreDodge;
    bool holds;
    // Kept apart from `holds` because the two can differ: a target that was hit fails the
    // condition but stays, while one too long in cover is dropped as well.
    bool targetKept;
  };
  // The waiting time is drawn from [2, 3] for every dodge.
  const Case cases[] = {
      {"no target", false, AgentState::DUTY, 0.0f, false, false, false},
      {"a target that was hit", true, AgentState::HIT, 0.0f, false, false, true},
      {"a target in combat", true, AgentState::COMBAT, 0.0f, false, true, true},
      {"a target checking", true, AgentState::CHECK, 0.0f, false, true, true},
      {"a target on duty", true, AgentState::DUTY, 0.0f, false, true, true},
      {"a target moving into cover", true, AgentState::DODGING, 0.0f, false, true, true},
      {"a dodge, ignored", true, AgentState::DODGE, 100.0f, true, true, true},
      {"a dodge inside the shortest wait", true, AgentState::DODGE, 1.9f, false, true, true},
      {"a dodge past the longest wait", true, AgentState::DODGE, 3.1f, false, false, false},
  };
  // 1.9 s lies below every possible draw from [2, 3] and 3.1 s above every one, so both rows have
  // a single outcome whatever number is drawn.
  for (const Case& c : cases) {
    const std::string params = std::string("{\"_minWaitTimeOnTargetDodge\":2,\"_maxWaitTimeOnTargetDodge\":3,") +
                               "\"_ignoreTargetDodge\":" + (c.ignoreDodge ? "true" : "false") + "}";
    // A sentry of its own for each row, so neither a drawn waiting time nor a dropped target
    // carries over.
    engine::SceneObject& o = world.CreateObject("Sentry");
    Npc& sentry = o.AddComponent<Npc>();
    Task* node = Condition(sentry, "InAlert", params);
    ASSERT_NE(node, nullptr) << Errors();
    sentry.target = c.hasTarget ? &player : nullptr;
    player.agentState = c.state;
    // One player serves all the rows, so its timer is put back before a DODGE row back-dates it.
    player.SetDodgeStartTimer(0.0f);
    if (c.state == AgentState::DODGE) DodgingFor(c.dodgedFor);
    EXPECT_EQ(Holds(*node), c.holds) << c.name;
    EXPECT_EQ(sentry.target.Get() == &player, c.targetKept) << c.name;
    world.Destroy(o);
  }
}

TEST_F(AlertConditionsTest, EveryDodgeIsWaitedForATimeDrawnOnceFromTheRange) {
  Task* node = Condition(guard, "InAlert");  // waits 5 to 10 s by default
  ASSERT_NE(node, nullptr);
  guard.target = &player;
  DodgingFor(0.0f);
  EXPECT_TRUE(Holds(*node)) << "a fresh dodge is waited for";
  const float wait = Logic<InAlertNode>(*node).WaitTimeOnTargetDodge();
  EXPECT_GE(wait, 5.0f);
  EXPECT_LE(wait, 10.0f);
  world.StepFrames(30);
  EXPECT_EQ(Logic<InAlertNode>(*node).WaitTimeOnTargetDodge(), wait) << "the same dodge keeps its time";

  // The player comes out and dodges again: a new draw, and the guard waits exactly that long.
  player.agentState = AgentState::COMBAT;
  // A step with the player in COMBAT separates the two dodges, so the second has a later start and
  // is not taken for the first going on.
  world.Step();
  DodgingFor(0.0f);
  const float dodgeStart = player.DodgeStartTimer();
  EXPECT_TRUE(Holds(*node));
  const float second = Logic<InAlertNode>(*node).WaitTimeOnTargetDodge();
  EXPECT_NE(second, wait);
  while (node->Status() == TaskStatus::SUCCESS && Now() < 20.0f) world.Step();
  // The second wait is at most 10 s, so the 20 s cap on the loop is reached only if the guard
  // never gives up.
  EXPECT_EQ(node->Status(), TaskStatus::FAILURE);
  EXPECT_GE(Now() - dodgeStart, second);
  // Two frames of tolerance: a wait of 7 s must end from 7 s up to about 7.033 s after the dodge
  // began.
  EXPECT_LT(Now() - dodgeStart, second + 2.0f / 60.0f);
  EXPECT_EQ(guard.target, nullptr) << "the guard let the player go";
}

TEST_F(AlertConditionsTest, AnybodyInAlertTakesItsGroupAnewAtEveryTurn) {
  Npc& a = Character("A");
  Npc& b = Character("B");
  world.CreateObject("Crate");
  // Three kinds of entry: a character, an object without one, and a blackboard variable that is
  // still unset.
  const std::string params = "{\"npcList\":[" + Named("A") + "," + Named("Crate") + "," + Dynamic("late") + "]}";
  Task* node = Condition(guard, "AnybodyInAlert", params);
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(Holds(*node));
  a.target = &player;
  EXPECT_TRUE(Holds(*node));
  a.target = nullptr;
  b.target = &player;
  EXPECT_FALSE(Holds(*node)) << "B is not listed yet";
  std::vector<Daruvex::AI::BT::BehaviorTreeAgent*> trees;
  guard.GetSceneObject().GetComponents(trees);
  // The std::any must hold exactly a Ref to a SceneObject, since a std::any gives its value back
  // only as the very type stored. The guard's last tree component is taken as the one made above.
  trees.back()->Tree()->GetBlackboard().Set("late", std::any(engine::Ref<engine::SceneObject>(&b.GetSceneObject())), true);
  EXPECT_TRUE(Holds(*node)) << "the entry set since is read at the next turn";
  world.Destroy(b.GetSceneObject());
  EXPECT_FALSE(Holds(*node));
  // The list was evaluated five times with the crate in it, yet the complaint appears once.
  EXPECT_EQ(ErrorsWith("AnybodyInAlert: an entry of npcList names no character"), 1) << Errors();
}

TEST_F(AlertConditionsTest, InCheckHoldsWhenAnyTargetChecks) {
  Npc& a = Character("A");
  Npc& b = Character("B");
  world.CreateObject("Crate");
  // The crate comes first, so the condition must get past an entry without a character to reach A
  // and B.
  Task* node = Condition(guard, "InCheck", "{\"targets\":" + NamedList({"Crate", "A", "B"}) + "}");
  Task* none = Condition(guard, "InCheck", "{\"targets\":[]}");
  ASSERT_TRUE(node && none);
  EXPECT_FALSE(Holds(*node));
  b.agentState = AgentState::CHECK;
  EXPECT_TRUE(Holds(*node)) << "past the entry that names no character";
  b.agentState = AgentState::COMBAT;
  a.agentState = AgentState::CHECK;
  EXPECT_TRUE(Holds(*node));
  // An empty list has nobody checking, so the condition fails instead of holding for want of a
  // counterexample.
  EXPECT_EQ(none->Status(), TaskStatus::FAILURE);
  EXPECT_EQ(ErrorsWith("InCheck: an entry of targets names no character"), 1);
}

}  // namespace
}  // namespace worldtest
