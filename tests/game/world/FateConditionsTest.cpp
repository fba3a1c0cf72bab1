// The conditions on how characters ended: a group killed, injured or hit either way, and one
// character escaped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/FateConditions.h"
#include "tests/game/world/ConditionWorld.h"

namespace worldtest {
namespace {

// Sets up three characters, Killed, Injured and OnDuty, and has conditions in behaviour trees
// judge them by name. Each condition sits in its own tree on a Judge object and is checked again
// on every stepped frame, so a test changes a character, steps the world and reads the node's
// status. One step ticks all the trees of a judge, which is why several statuses are read after a
// single step or Holds call.
class FateConditionsTest : public ConditionWorld {
 protected:
  FateConditionsTest() {
    Character("Killed").agentState = AgentState::HIT;
    // Killed and Injured share the state HIT and differ in isDead, so IsKilled holds for both
    // while IsDead and IsInjuried each accept one of them.
    world.Find("Killed")->GetComponent<Npc>()->isDead = true;
    Character("Injured").agentState = AgentState::HIT;
    Character("OnDuty");
  }
};

TEST_F(FateConditionsTest, AGroupIsKilledInjuredOrHitByEveryOneOfIt) {
  struct Case {
    std::initializer_list<const char*> targets;
    bool dead, injured, killed;
  };
  // An empty group satisfies all three, as no entry contradicts them. Killed with Injured fails
  // IsDead because of Injured and IsInjuried because of Killed, yet passes IsKilled, since both
  // are HIT.
  const Case cases[] = {
      {{}, true, true, true},
      {{"Killed"}, true, false, true},
      {{"Injured"}, false, true, true},
      {{"Killed", "Injured"}, false, false, true},
      {{"OnDuty"}, false, false, false},
      {{"Killed", "OnDuty"}, false, false, false},
  };
  for (const Case& c : cases) {
    engine::SceneObject& judge = world.CreateObject("Judge");
    const std::string params = "{\"targets\":" + NamedList(c.targets) + "}";
    Task* dead = Condition(judge, "IsDead", params);
    Task* injured = Condition(judge, "IsInjuried", params);
    Task* killed = Condition(judge, "IsKilled", params);
    ASSERT_TRUE(dead && injured && killed) << Errors();
    world.Step();
    const std::string row = "targets " + params;
    EXPECT_EQ(dead->Status() == TaskStatus::SUCCESS, c.dead) << row;
    EXPECT_EQ(injured->Status() == TaskStatus::SUCCESS, c.injured) << row;
    EXPECT_EQ(killed->Status() == TaskStatus::SUCCESS, c.killed) << row;
    world.Destroy(judge);
  }
  EXPECT_EQ(log.Count(engine::LogKind::ERROR), 0) << Errors();
}

TEST_F(FateConditionsTest, AGroupWithAnEntryNamingNoCharacterDoesNotHoldAndSaysSoOnce) {
  world.CreateObject("Crate");
  // An unresolved path, an object without a character, an entry destroyed after the read.
  engine::SceneObject& judge = world.CreateObject("Judge");
  Task* dead = Condition(judge, "IsDead", "{\"targets\":" + NamedList({"Killed", "Nowhere"}) + "}");
  Task* killed = Condition(judge, "IsKilled", "{\"targets\":" + NamedList({"Crate", "Killed"}) + "}");
  Task* injured = Condition(judge, "IsInjuried", "{\"targets\":" + NamedList({"Injured"}) + "}");
  ASSERT_TRUE(dead && killed && injured);
  EXPECT_TRUE(Holds(*injured));
  // The list still has its one entry after this, now pointing at nothing; that must count as a
  // failure and not as the empty group, which would hold.
  world.Destroy(*world.Find("Injured"));
  world.StepFrames(5);
  EXPECT_EQ(dead->Status(), TaskStatus::FAILURE);
  EXPECT_EQ(killed->Status(), TaskStatus::FAILURE);
  EXPECT_EQ(injured->Status(), TaskStatus::FAILURE);
  // The trees have run six frames by now, one in Holds and five after it, so an error at each
  // check would be counted more than once.
  EXPECT_EQ(ErrorsWith("IsDead: an entry of targets names no character"), 1);
  EXPECT_EQ(ErrorsWith("IsKilled: an entry of targets names no character"), 1);
  EXPECT_EQ(ErrorsWith("IsInjuried: an entry of targets names no character"), 1);
}

TEST_F(FateConditionsTest, IsEscapedFollowsTheNamedCharactersState) {
  Npc& runner = Character("Runner");
  engine::SceneObject& judge = world.CreateObject("Judge");
  Task* named = Condition(judge, "IsEscaped", "{\"npc\":" + Named("Runner") + "}");
  // A blackboard entry set after the tree woke is read at the next check.
  Task* later = Condition(judge, "IsEscaped", "{\"npc\":" + Dynamic("runner") + "}");
  Task* nobody = Condition(judge, "IsEscaped", "{\"npc\":" + Named("Nowhere") + "}");
  ASSERT_TRUE(named && later && nobody);
  EXPECT_FALSE(Holds(*named));
  EXPECT_EQ(later->Status(), TaskStatus::FAILURE);
  runner.agentState = AgentState::ESCAPED;
  EXPECT_TRUE(Holds(*named));
  EXPECT_EQ(later->Status(), TaskStatus::FAILURE);
  std::vector<Daruvex::AI::BT::BehaviorTreeAgent*> trees;
  judge.GetComponents(trees);
  ASSERT_EQ(trees.size(), 3u);
  // The trees come in the order their conditions were added, so index 1 is the one behind `later`.
  trees[1]->Tree()->GetBlackboard().Set("runner", std::any(engine::Ref<engine::SceneObject>(&runner.GetSceneObject())),
                                        true);
  EXPECT_TRUE(Holds(*later));
  world.StepFrames(3);
  EXPECT_EQ(nobody->Status(), TaskStatus::FAILURE);
  EXPECT_EQ(ErrorsWith("IsEscaped: npc names no character"), 1) << "the named one, once; an unset entry is no error";
}

}  // namespace
}  // namespace worldtest
